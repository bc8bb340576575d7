#pragma once

class QApplication;

namespace brisella {

// Qt's own texts in Italian, the Italian number conventions, the fonts' Linux twins and
// the style sheet: what every run (and every test of the real services) starts with.
void applyConventions(QApplication &app);

// The whole run of the program: command line, application object, Italian conventions and
// translations, the persistent screens, and the event loop. Returns the exit code.
int runBrisella(int argc, char **argv);

} // namespace brisella
