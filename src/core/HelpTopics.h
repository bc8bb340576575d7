#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help topics the help screen shows and the user guide is typeset from: a title and
// paragraphs. The app topics are the overview's paragraphs about that app, so what the two
// say can never drift apart.
namespace brisella {

struct HelpTopic
{
    QString title;
    QStringList paragraphs;
};

// "Uno sguardo a Brisella": the whole program, shown from the launcher.
HelpTopic overviewHelpTopic();
// "App Menu Portate": the price lists and the table list, shown from the price-list menu.
HelpTopic priceListHelpTopic();
// "App Ordinazioni alla Cassa": taking, sending and browsing orders, shown from the orders
// menu and from the archive browser.
HelpTopic ordersHelpTopic();

// "Impostazioni del conto": the bill's heading, cover charge, service charge and rounding
// of the shares, set in the price-list app, and the "Coperti" field of the order screen.
HelpTopic billSettingsHelpTopic();
// The dishes' allergens, the allergy notes at the till, the customers' menu and the register.
HelpTopic allergensHelpTopic();

// "La cartella dei dati": where the data live, the screen that chooses them, backing up and
// restoring, the example trattoria. The overview says the gist; the guide says it all.
HelpTopic dataFolderHelpTopic();

// "Il conto": the bill of an order, its discount and service, its split and the preconto,
// shown from the bill screen.
HelpTopic billHelpTopic();

// "Stampanti": the roll printers of the departments and of the bill, set in the price-list
// app, the test ticket and the preview.
HelpTopic printersHelpTopic();

// The topics in the order the user guide presents them.
QList<HelpTopic> allHelpTopics();

// The paragraphs with one empty line between them (CR LF CR LF), none before or after.
QString helpTopicText(const HelpTopic &topic);

} // namespace brisella
