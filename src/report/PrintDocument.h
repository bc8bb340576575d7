#pragma once

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace brisella {

// A printout that lays out its own pages, unlike the summary report whose page every list
// and order shares: the customers' menu, the allergen register. The printers give the
// device the document's page, then let it draw.
class PrintDocument
{
public:
    virtual ~PrintDocument() = default;

    // Name of the print job and title of a PDF ("Menu", "Registro allergeni").
    virtual QString documentName() const = 0;
    // The name, without ".pdf", proposed for a PDF of this document; safe as a file name.
    virtual QString fileName() const = 0;
    // The paper, its orientation and its margins.
    virtual QPageLayout pageLayout() const = 0;
    // Draws every page on the device, which already has the document's page layout (or the
    // nearest the device accepts). It opens and closes its own painter. False when the device
    // could not be opened, could not start a page or could not finish.
    virtual bool render(QPagedPaintDevice &device) const = 0;

protected:
    PrintDocument() = default;
    PrintDocument(const PrintDocument &) = default;
    PrintDocument &operator=(const PrintDocument &) = default;
};

} // namespace brisella
