// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// How the program reads the web engine's flags to tell whether the engine
// starts with its sandbox off, as the engine itself reads them: from its
// flags variable where that is set, else from what follows --webEngineArgs
// on the program's command line, and from QTWEBENGINE_DISABLE_SANDBOX.

#include "engineflags.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Sets the variable NAME to VALUE, or unsets it for a null VALUE.
void setVariable(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

class TestEngineFlags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void shouldReadTheSandboxAsTheEngineDoes_data();
    void shouldReadTheSandboxAsTheEngineDoes();
};

void TestEngineFlags::cleanup()
{
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

void TestEngineFlags::shouldReadTheSandboxAsTheEngineDoes_data()
{
    QTest::addColumn<QByteArray>("flags");          // null: not set
    QTest::addColumn<QByteArray>("disableSandbox"); // null: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("sandboxOff");

    const QByteArray unset;
    const QStringList none{"qel-hs"};

    QTest::newRow("nothing") << unset << unset << none << false;

    QTest::newRow("QTWEBENGINE_DISABLE_SANDBOX=1") << unset << QByteArray("1") << none << true;
    QTest::newRow("QTWEBENGINE_DISABLE_SANDBOX=0, merely set")
        << unset << QByteArray("0") << none << true;
    QTest::newRow("QTWEBENGINE_DISABLE_SANDBOX empty, merely set")
        << unset << QByteArray("") << none << true;

    QTest::newRow("flags: --no-sandbox") << QByteArray("--no-sandbox") << unset << none << true;
    QTest::newRow("flags: --no-sandbox among others")
        << QByteArray("--disable-gpu  --no-sandbox --single-process") << unset << none << true;
    QTest::newRow("flags: --no-sandbox inside a quoted value")
        << QByteArray("--js-flags=\"--lite-mode --no-sandbox\"") << unset << none << false;
    QTest::newRow("flags: after a quoted value")
        << QByteArray("--js-flags=\"--lite-mode --no-expose-wasm\" --no-sandbox") << unset << none
        << true;
    QTest::newRow("flags: a longer word") << QByteArray("--no-sandboxes") << unset << none << false;
    QTest::newRow("flags: another flag") << QByteArray("--disable-gpu") << unset << none << false;

    QTest::newRow("--webEngineArgs --no-sandbox")
        << unset << unset << QStringList{"qel-hs", "--webEngineArgs", "--no-sandbox"} << true;
    QTest::newRow("--webEngineArgs in any case")
        << unset << unset << QStringList{"qel-hs", "--WEBENGINEARGS", "--no-sandbox"} << true;
    QTest::newRow("--no-sandbox among other engine arguments")
        << unset << unset << QStringList{"qel-hs",          "-style",        "Fusion",
                                         "--webEngineArgs", "--disable-gpu", "--no-sandbox"}
        << true;
    QTest::newRow("--no-sandbox without --webEngineArgs")
        << unset << unset << QStringList{"qel-hs", "--no-sandbox"} << false;
    QTest::newRow("--no-sandbox before --webEngineArgs")
        << unset << unset << QStringList{"qel-hs", "--no-sandbox", "--webEngineArgs"} << false;
    QTest::newRow("--webEngineArgs alone")
        << unset << unset << QStringList{"qel-hs", "--webEngineArgs"} << false;

    // The variable, once set, stands for the whole of the engine's command
    // line, even empty.
    QTest::newRow("flags set: --webEngineArgs is not read")
        << QByteArray("--disable-gpu") << unset
        << QStringList{"qel-hs", "--webEngineArgs", "--no-sandbox"} << false;
    QTest::newRow("flags set empty: --webEngineArgs is not read")
        << QByteArray("") << unset << QStringList{"qel-hs", "--webEngineArgs", "--no-sandbox"}
        << false;
    QTest::newRow("flags set, and QTWEBENGINE_DISABLE_SANDBOX")
        << QByteArray("--disable-gpu") << QByteArray("1") << none << true;
}

void TestEngineFlags::shouldReadTheSandboxAsTheEngineDoes()
{
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, disableSandbox);
    QFETCH(QStringList, arguments);
    QFETCH(bool, sandboxOff);

    setVariable("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    setVariable("QTWEBENGINE_DISABLE_SANDBOX", disableSandbox);
    QCOMPARE(EngineFlags::sandboxOff(arguments), sandboxOff);
}

QTEST_GUILESS_MAIN(TestEngineFlags)

#include "tst_engineflags.moc"
