#include "ReadCommandLine.h"

#include <QTest>

class TestReadCommandLine : public QObject {
    Q_OBJECT
private slots:
    void splitAndStrip_data();
    void splitAndStrip();
    void stripQuotes_data();
    void stripQuotes();
};

void TestReadCommandLine::splitAndStrip_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("split");
    QTest::addColumn<QStringList>("stripped");

    QTest::newRow("quoted program and argument with spaces")
        << R"("C:\Program Files\Vantrell\app.exe" "C:\My Data\subs.msd")"
        << QStringList{R"("C:\Program Files\Vantrell\app.exe")", R"("C:\My Data\subs.msd")"}
        << QStringList{R"(C:\Program Files\Vantrell\app.exe)", R"(C:\My Data\subs.msd)"};
    QTest::newRow("runs of spaces give no empty elements")
        << "app   a.msd    b" << QStringList{"app", "a.msd", "b"} << QStringList{"app", "a.msd", "b"};
    QTest::newRow("a tab does not separate") << "app a\tb" << QStringList{"app", "a\tb"} << QStringList{"app", "a\tb"};
    QTest::newRow("quotes around one word stay")
        << R"(app C:\"My Data"\subs.msd)" << QStringList{"app", R"(C:\"My Data"\subs.msd)"}
        << QStringList{"app", R"(C:\"My Data"\subs.msd)"};
    QTest::newRow("empty quoted argument") << R"(app "")" << QStringList{"app", R"("")"} << QStringList{"app", ""};
    QTest::newRow("unterminated quote takes the rest")
        << R"(app "my file.msd  extra)" << QStringList{"app", R"("my file.msd  extra)"}
        << QStringList{"app", "my file.msd  extra"};
    QTest::newRow("program only") << "app" << QStringList{"app"} << QStringList{"app"};
    QTest::newRow("leading and trailing spaces") << "  app x  " << QStringList{"app", "x"} << QStringList{"app", "x"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
}

void TestReadCommandLine::splitAndStrip()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, split);
    QFETCH(QStringList, stripped);
    const QStringList elements = ReadCommandLine::SplitPreservingQuotes(commandLine);
    QCOMPARE(elements, split);
    QStringList unquoted;
    for (const QString& element : elements)
        unquoted.append(ReadCommandLine::StripQuotes(element));
    QCOMPARE(unquoted, stripped);
}

void TestReadCommandLine::stripQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both ends") << R"("a b")" << "a b";
    QTest::newRow("leading only") << R"("abc)" << "abc";
    QTest::newRow("trailing only") << R"(abc")" << "abc";
    QTest::newRow("one quote") << R"(")" << "";
    QTest::newRow("only one pair removed") << R"(""a"")" << R"("a")";
    QTest::newRow("inner quotes stay") << R"(a"b"c)" << R"(a"b"c)";
}

void TestReadCommandLine::stripQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ReadCommandLine::StripQuotes(text), expected);
}

QTEST_APPLESS_MAIN(TestReadCommandLine)
#include "tst_ReadCommandLine.moc"
