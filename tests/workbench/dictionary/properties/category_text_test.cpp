// Categories through the clipboard: the copied text, how pasted lines become categories, and that
// a paste adds only what is not there yet.
#include <QtTest/QtTest>

#include "category_text.h"
#include "gui_test_main.h"

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Reduces each category to its code and label just as stored, without trimming, so the comparisons
// below also catch a stray blank left by the parser.
Pairs pairsOf(const QList<ValueLabelElement>& categories) {
  Pairs pairs;
  for (const ValueLabelElement& category : categories) pairs.append({category.getCode(), category.getLabel()});
  return pairs;
}

}  // namespace

class CategoryTextTest : public QObject {
  Q_OBJECT

 private slots:
  // The blanks around code and label stay in the records but not in the text. The last line ends
  // in \r\n like the others, and an empty list gives an empty text, not a lone line end.
  void copiesOneLinePerCategoryTrimmed() {
    ValueLabelElement male(" 1", "Male "), female("2", " Female");
    QCOMPARE(categoriesText({&male, &female}), QString("1\tMale\r\n2\tFemale\r\n"));
    QCOMPARE(categoriesText({}), QString());
  }

  // Without a tab the first blank ends the code and later runs of blanks shrink to one. With a tab
  // the blanks inside a part are kept, empty or blank parts are dropped, and the parts left after
  // the code are joined by one blank: "6\tYes\tmostly" gives "Yes mostly".
  void pastedLinesBecomeCategories_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pairs>("categories");
    QTest::newRow("copied table") << "1\tMale\r\n2\tFemale\r\n" << Pairs{{"1", "Male"}, {"2", "Female"}};
    QTest::newRow("blank separated") << "3 Other people" << Pairs{{"3", "Other people"}};
    QTest::newRow("doubled blanks") << "3  Other   people  " << Pairs{{"3", "Other people"}};
    QTest::newRow("blanks inside a tab part kept") << "4\tNot  stated" << Pairs{{"4", "Not  stated"}};
    QTest::newRow("doubled tab") << "5\t\tNone" << Pairs{{"5", "None"}};
    QTest::newRow("label in several tab parts") << "6\tYes\tmostly" << Pairs{{"6", "Yes mostly"}};
    // The "4" has a code but nothing to part it from a label, so its line is dropped and only the
    // 7 comes through.
    QTest::newRow("no separator skipped") << "4\n7\tSeven" << Pairs{{"7", "Seven"}};
    QTest::newRow("blank lines skipped") << "\n  \r\n8\tEight\n\n" << Pairs{{"8", "Eight"}};
    QTest::newRow("code with an empty label") << "9\t \tx" << Pairs{{"9", "x"}};
    QTest::newRow("text codes") << "A\tFirst" << Pairs{{"A", "First"}};
  }

  void pastedLinesBecomeCategories() {
    QFETCH(QString, text);
    QFETCH(Pairs, categories);
    QCOMPARE(pairsOf(categoriesFromText(text)), categories);
  }

  void fileListsAreNoCategories_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fileList");
    QTest::newRow("file list") << "file:///home/u/a.txt\nfile:///home/u/b.txt" << true;
    QTest::newRow("after blanks") << "  \nfile:///x" << true;
    QTest::newRow("letter case counts") << "FILE:///x" << false;
    QTest::newRow("categories") << "1\tfile:" << false;
  }

  void fileListsAreNoCategories() {
    QFETCH(QString, text);
    QFETCH(bool, fileList);
    QCOMPARE(isFileListText(text), fileList);
  }

  // A category counts as present only if code and trimmed label both match. "1 Male" meets " Male
  // " and is left out, while "9 Others" is added beside "9 Other". The repeated "2 Female" meets
  // the one just added, so the count is 2.
  void aPasteAddsOnlyWhatIsMissing() {
    QList<ValueLabelElement*> list{new ValueLabelElement("9", "Other"), new ValueLabelElement("1", " Male ")};
    const QList<ValueLabelElement> pasted = categoriesFromText("1\tMale\r\n2\tFemale\r\n2\tFemale\r\n9\tOthers\r\n");
    QCOMPARE(addMissingCategories(list, pasted), 2);
    Pairs after;
    for (const ValueLabelElement* category : list) after.append({category->getCode(), category->getLabel()});
    QCOMPARE(after, (Pairs{{"9", "Other"}, {"1", " Male "}, {"2", "Female"}, {"9", "Others"}}));
    QCOMPARE(addMissingCategories(list, pasted), 0);
    QCOMPARE(list.size(), 4);
    // The list holds raw pointers, the two added ones included, so the test has to delete them
    // itself.
    qDeleteAll(list);
  }
};

VORX_GUI_TEST_MAIN(CategoryTextTest)
#include "category_text_test.moc"
