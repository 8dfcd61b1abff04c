// The library's error object: message composition, the code catalogue, the description, the debug
// line and how callers outside the library catch it.
#include <QException>
#include <QtTest/QtTest>
#include <exception>

#include "thrower/error_thrower.h"
#include "diagnostics.h"
#include "gui_test_main.h"
#include "model/format_message.h"
#include "model/vp_error_manager.h"

namespace {

// Covers how an error's text is composed from class, code and message, and what happens to that
// text on its way out: through what(), to the debug output and across a module border.
// Table-driven tests compare whole strings, so line breaks and spaces count. The debug tests swap
// in collectDebug as Qt's message handler, which appends to this file-level list; a test that
// reads the list clears it first and puts the previous handler back afterwards.
QStringList debugLines;

// While installed, this handler keeps debug messages in the list and drops warnings and other
// types without printing them.
void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg) debugLines << text;
}

}  // namespace

class ErrorManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void formatMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first argument") << QString("Key [%1] already exists") << QStringList{"A01"}
                                    << QString("Key [A01] already exists");
    QTest::newRow("empty argument removes") << QString("Key [%1] already exists") << QStringList{""}
                                            << QString("Key [] already exists");
    QTest::newRow("repeated placeholder") << QString("%1 or %1") << QStringList{"x"} << QString("x or x");
    // Placeholders are filled in ascending order: %1 turns "<%1>" into "<%2>", and the pass for %2
    // then gives "<x>".
    QTest::newRow("argument holding a later placeholder") << QString("<%1>") << QStringList{"%2", "x"}
                                                          << QString("<x>");
    // The pass for %1 is over when %2 brings in a new "%1", so that text stays as it is.
    QTest::newRow("earlier placeholder in argument stays") << QString("%2") << QStringList{"", "%1"}
                                                           << QString("%1");
    QTest::newRow("all six, out of order") << QString("%6%5%4%3%2%1")
                                           << QStringList{"a", "b", "c", "d", "e", "f"} << QString("fedcba");
    // A placeholder without an argument vanishes: "a%3b%6c" becomes "abc".
    QTest::newRow("missing arguments remove all") << QString("a%3b%6c") << QStringList{} << QString("abc");
    QTest::newRow("unused argument ignored") << QString("plain") << QStringList{"x"} << QString("plain");
    // A percent sign with no digit after it is ordinary text and survives.
    QTest::newRow("case of the text kept") << QString("%1%") << QStringList{"P"} << QString("P%");
  }
  void formatMessage() {
    QFETCH(QString, text);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    while (args.size() < 6) args << QString();
    // The padding above makes the six index reads valid for shorter rows. The leading :: is needed
    // because the plain name would find this test method.
    QCOMPARE(::formatMessage("Some.Key", text, args[0], args[1], args[2], args[3], args[4], args[5]), expected);
  }

  void codeText_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("4") << 4 << QString("Division by Zero");
    QTest::newRow("13") << 13 << QString("File not found");
    QTest::newRow("101") << 101 << QString("System Error. Parameter Invalid ( NULL )");
    // Texts are compared character for character, so a change of wording in the catalogue has to
    // be made here as well.
    QTest::newRow("213") << 213 << QString("Section alredy exists");
    QTest::newRow("242") << 242 << QString("Invalid contents in line");
    QTest::newRow("243, the last row") << 243 << QString("Missing variable information");
    QTest::newRow("211 has no row") << 211 << QString("Unknow or not set error");
    QTest::newRow("1") << 1 << QString("Unknow or not set error");
    QTest::newRow("2") << 2 << QString("Unknow or not set error");
    // The sign is not dropped: code 13 would give "File not found".
    QTest::newRow("negative") << -13 << QString("Unknow or not set error");
  }
  void codeText() {
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(VpErrorManager("C", code).codeText(), text);
  }

  void errorText_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("catalogue text and message")
        << 13 << QString("x.dcf") << QString("Class : TCSPro\r\nError : 13\r\n\r\nMessage : File not found\r\n[x.dcf ]");
    QTest::newRow("catalogue text alone")
        << 13 << QString() << QString("Class : TCSPro\r\nError : 13\r\n\r\nMessage : File not found");
    // With code 2 a message replaces the whole text, header included. Without one, the next row
    // falls back to the usual layout.
    QTest::newRow("code 2: the bare message") << 2 << QString("line 7 is bad") << QString("line 7 is bad");
    QTest::newRow("code 2 without message")
        << 2 << QString() << QString("Class : TCSPro\r\nError : 2\r\n\r\nMessage : Unknow or not set error");
    // With code 1 the message takes the place of the catalogue text, so no bracketed line follows,
    // but a line break ends the text.
    QTest::newRow("code 1: the message for the text")
        << 1 << QString("line 7 is bad") << QString("Class : TCSPro\r\nError : 1\r\n\r\nMessage : line 7 is bad\r\n");
    QTest::newRow("unknown code and message") << 211 << QString("REC")
                                              << QString("Class : TCSPro\r\nError : 211\r\n\r\nMessage : Unknow or not "
                                                         "set error\r\n[REC ]");
  }
  void errorText() {
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    // An empty message selects the two-argument constructor, so those rows test an error made
    // without a message, not one given an empty text.
    const VpErrorManager error = message.isEmpty() ? VpErrorManager("TCSPro", code) : VpErrorManager("TCSPro", code, message);
    QCOMPARE(error.errorText(), expected);
    QCOMPARE(QString::fromUtf8(error.what()), expected);
  }

  void whatIsUtf8() {
    const VpErrorManager error("TLookup", 2, QString::fromUtf8("línea ñ"));
    // Compares raw bytes: í is C3 AD and ñ is C3 B1. The letter n is no hex digit, so it ends the
    // escape before it.
    QCOMPARE(QByteArray(error.what()), QByteArray("l\xc3\xadnea \xc3\xb1"));
  }

  void onlyAMessageWritesTheDebugLine() {
    const vortest::gui::ProgramDebugLines debugOn;
    debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    { const VpErrorManager quiet("TCSPro", 13); }
    // A copy is taken because the second error goes on to append to the same list.
    const QStringList afterQuiet = debugLines;
    { const VpErrorManager loud("TCSPro", 13, "x.dcf"); }
    // Restored before the checks: a failing QVERIFY returns at once and would leave the collecting
    // handler installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(afterQuiet.isEmpty());
    QCOMPARE(debugLines, QStringList{"Class : TCSPro\r\nError : 13\r\n\r\nMessage : File not found\r\n[x.dcf ]"});
  }

  // Another module throws the pointer; this program does not see the class's type information
  // there, yet catches it through the exported bases and deletes it.
  void caughtAcrossModulesThroughItsBases() {
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    try {
      throwAdminError("TCSPro", 13, "x.dcf");
      QFAIL("nothing thrown");
    } catch (QException* error) {
      QCOMPARE(QString::fromUtf8(error->what()),
               QString("Class : TCSPro\r\nError : 13\r\n\r\nMessage : File not found\r\n[x.dcf ]"));
      // The error was thrown as a pointer, so the catcher must delete it. Doing so through a base
      // class works because std::exception, the root of both bases used here, has a virtual
      // destructor.
      delete error;
    }
    try {
      throwAdminError("TLookup", 2, "bad line");
      QFAIL("nothing thrown");
    } catch (std::exception* error) {
      QCOMPARE(QByteArray(error->what()), QByteArray("bad line"));
      delete error;
    }
    qInstallMessageHandler(previous);
  }
};

VORX_GUI_TEST_MAIN(ErrorManagerTest)
#include "model_error_manager_test.moc"
