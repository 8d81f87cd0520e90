#include "LedgerExercise.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Every input in the fuzz corpus, those that once went wrong among them, replayed with
// whatever compiler built the tests.
class TestFuzzCorpus : public QObject {
    Q_OBJECT
private slots:
    void replays_data();
    void replays();
};

void TestFuzzCorpus::replays_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(VANTRELL_FUZZ_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), "the corpus is empty");
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestFuzzCorpus::replays()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ExerciseLedger({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

QTEST_APPLESS_MAIN(TestFuzzCorpus)
#include "tst_FuzzCorpus.moc"
