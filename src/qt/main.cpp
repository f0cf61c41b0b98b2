// Velmora, the desktop program: the main window and its windows on Qt 6 Widgets.
#include <QApplication>
#include <QIcon>

#include "qt/desktop.h"
#include "qt/look.h"
#include "qt/pictures.h"
#include "shell/files.h"
#include "velmora_version.h"

int main(int argc, char** argv) {
    // Runs first, before the QApplication object exists.
    velmora::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::qt::qtText(velmora::kProgramTitle));
    // Joins the three version numbers with dots; for example, 2, 1 and 7 give "2.1.7".
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(velmora::kVersionMajor)
                                            .arg(velmora::kVersionMinor)
                                            .arg(velmora::kVersionRevision));
    QApplication::setWindowIcon(QIcon(velmora::qt::emblem(64)));

    // Declared after app, so the Desktop and every window it owns are destroyed before the
    // QApplication.
    velmora::qt::Desktop desktop;
    desktop.start();
    return QApplication::exec();
}
