// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The floor for the memory figures: the least Qt WebEngine program that shows
// the same two pages side by side, each view with a renderer of its own as
// in the program, on Qt WebEngine's default settings (its default profile is
// off the record, as the program's is). Only the rendering is set up as the
// program sets it up, software and without GL, which changes what runs
// where. qel-hs-engine-floor WIDTH HEIGHT ADDRESS ADDRESS: WIDTH and HEIGHT
// are each view's size.

#include <QApplication>
#include <QHBoxLayout>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int width = args.value(1, QStringLiteral("241")).toInt();
    const int height = args.value(2, QStringLiteral("433")).toInt();

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 3; i < args.size(); ++i) {
        auto *view = new QWebEngineView(&window);
        view->setFixedSize(width, height);
        layout->addWidget(view);
        view->load(QUrl(args.at(i)));
    }
    window.show();
    return QApplication::exec();
}
