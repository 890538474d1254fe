// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// A bare Qt Widgets program that shows the credit message and, once it is
// dismissed, a plain window of the lookup window's size: what start-up
// cannot undercut. The window's size comes from the command line, as
// measured on the real window, and so do its title and the message, the
// program's (layout.env has them):
// qel-hs-floor WIDTH HEIGHT TITLE MESSAGE.

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

int main(int argc, char *argv[])
{
    // The program chooses this too; without it Qt would load its GLX
    // integration, and the floor would be no floor.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int width = args.value(1, QStringLiteral("257")).toInt();
    const int height = args.value(2, QStringLiteral("497")).toInt();
    const QString title = args.value(3);
    const QString message = args.value(4);

    QMessageBox box(QMessageBox::NoIcon, title, message, QMessageBox::Ok);
    box.exec();

    QWidget window;
    window.setWindowTitle(title);
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}
