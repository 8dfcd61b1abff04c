// The decoding of text files both programs read: the mark's encoding, UTF-8, or Windows-1252 for
// bytes that are no whole UTF-8.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "text/text_decoding.h"

class TextDecodingTest : public QObject {
  Q_OBJECT

 private slots:
  void decoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    const QString words = QString::fromUtf8("año € ü");
    QTest::newRow("utf-8") << words.toUtf8() << words;
    QTest::newRow("utf-8 with its mark") << QByteArray("\xEF\xBB\xBF") + words.toUtf8() << words;
    QTest::newRow("windows-1252") << QByteArray("a\xF1o \x80 \xFC") << words;
    QTest::newRow("a mark, then no utf-8") << QByteArray("\xEF\xBB\xBF") + "a\xF1o" << QString::fromUtf8("año");
    // A sequence cut off at the end is no UTF-8 either: its bytes stay as characters.
    QTest::newRow("cut off at the end") << QByteArray("ab\xC3") << QString::fromUtf8("abÃ");
    QTest::newRow("utf-16 little-endian")
        << QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(words.utf16()), words.size() * 2)
        << words;
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void decoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(vorxtext::decodeText(bytes), expected);
  }
};

VORX_GUI_TEST_MAIN(TextDecodingTest)
#include "text_decoding_test.moc"
