#pragma once

#include <QString>
#include <QWidget>

// An embedded web view: shows the page at an address. Navigation returns at
// once; the page loads afterwards, and nothing is reported back.
//
// The engine behind it lives in a plugin, so this header holds nothing that
// needs the core library to link.
class WebView : public QWidget
{
public:
    using QWidget::QWidget;
    ~WebView() override = default;

    virtual void navigate(const QString &address) = 0;
};

// Makes the web views of the program's windows.
class WebViewFactory
{
public:
    virtual ~WebViewFactory() = default;

    // Gets the engine ready, which can take a while. Called early, while the
    // user reads the credit message, so that the first view is at hand when
    // the window shows. Returns false with a reason when the engine cannot be
    // had.
    virtual bool prepare(QString *error) = 0;

    // Makes a view inside parent. prepare() must have succeeded.
    virtual WebView *createView(QWidget *parent) = 0;
};
