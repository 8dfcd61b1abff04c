// The drag payload of the indented-text tree model, byte for byte: the format every drop target
// of the item views reads.

#include <QMimeData>
#include <QtTest/QtTest>

#include <fstream>
#include <memory>

#include "command.h"
#include "gui_test_main.h"
#include "tree_model.h"

namespace {

// The strings of a payload, read as a 32-bit big-endian byte length and UTF-16 big-endian units.
QStringList payloadStrings(const QByteArray& bytes) {
  QStringList strings;
  int at = 0;
  while (at + 4 <= bytes.size()) {
    const quint32 length = (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16) |
                           (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
    at += 4;
    QString text;
    for (quint32 i = 0; i + 1 < length; i += 2)
      text += QChar(ushort((quint8(bytes[at + int(i)]) << 8) | quint8(bytes[at + int(i) + 1])));
    strings << text;
    at += int(length);
  }
  return strings;
}

}  // namespace

class ProgramTreePayloadGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void threeRowsInSelectionOrder() {
    TreeModel model({"Frequency of SEX", "  by PROV", "Average of ROOMS", QString::fromUtf8("Ñandú")}, "Results");
    const QModelIndex first = model.index(0, 0);
    // Selection order, with an invalid index among them.
    const QModelIndexList indexes{model.index(1, 0), QModelIndex(), model.index(0, 0, first), model.index(2, 0)};
    std::unique_ptr<QMimeData> mime(model.mimeData(indexes));
    QCOMPARE(mime->formats(), QStringList{"application/vnd.text.list"});
    const QByteArray bytes = mime->data("application/vnd.text.list");

    const QStringList strings = payloadStrings(bytes);
    QCOMPARE(strings,
             (QStringList{"{\n    \"entity\": \"*Tree*\",\n    \"fullName\": \"Average of ROOMS\"\n}\n",
                          "{\n    \"entity\": \"*Tree*\",\n    \"fullName\": \"by PROV\"\n}\n",
                          QString::fromUtf8("{\n    \"entity\": \"*Tree*\",\n    \"fullName\": \"Ñandú\"\n}\n")}));

    const std::string golden = qEnvironmentVariable("VOR_TEST_DATA_DIR").toStdString() + "/workbench/editor/tree_payload.bin";
    if (vortest::updatingGoldens()) {
      std::ofstream(golden, std::ios::binary) << bytes.toStdString();
      QSKIP("golden rewritten");
    }
    QCOMPARE(bytes, QByteArray::fromStdString(vortest::readFile(golden)));
  }
};

VORX_GUI_TEST_MAIN(ProgramTreePayloadGoldenTest)
#include "program_tree_payload_golden_test.moc"
