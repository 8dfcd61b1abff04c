// Completion: the completer's model swapped between the reserved words, the entity names and one
// entity's variables, and the popup opened or closed around the editor's own edit step.

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>

#include "dictionary_util.h"
#include "editor.h"
#include "editor_owner.h"

namespace {

// The characters that end a word while typing. completeAfterEdit compares the last character of
// the key's text with them, so a ")" closes the popup. The blank is not among them because
// completeAfterEdit handles the space key in a branch of its own.
const QString& endOfWord() {
  static const QString characters = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
  return characters;
}

// The completer is the parent of the new model, and QCompleter deletes a replaced model that it
// owns, so lists do not pile up when they are swapped.
void setList(QCompleter* completer, const QStringList& list) {
  completer->setModel(new QStringListModel(list, completer));
}

}  // namespace

// Runs again with the same completer after each list swap. Dropping the old connection first keeps
// insertCompletion from running twice for one choice. Null leaves the editor without completion.
void Editor::setCompleter(QCompleter* newCompleter) {
  if (completer != nullptr) disconnect(completer, QOverload<const QString&>::of(&QCompleter::activated), this, nullptr);
  completer = newCompleter;
  if (completer == nullptr) return;
  completer->setWidget(this);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this, &Editor::insertCompletion);
}

// Needs a completer already set, since setList uses it without a check.
void Editor::useEntityCompletion() {
  setList(completer, entityNames);
  setCompleter(completer);
}

// Looks up the word before the cursor and, if it names an entity, swaps in that entity's
// variables. The flag is cleared first, so each early return leaves member completion off and the
// completer's list as it was.
void Editor::prepareMemberCompletion() {
  memberCompletionArmed = false;
  QTextCursor cursor = textCursor();
  // With the cursor just behind a period, one step left puts it at the end of the word, where
  // WordUnderCursor picks the word and not the period.
  cursor.movePosition(QTextCursor::Left);
  cursor.select(QTextCursor::WordUnderCursor);
  // The lookup below is case-sensitive, so the word is brought to the case chosen by
  // lowerCaseNames; entityNames must hold that same case.
  const QString word = lowerCaseNames ? cursor.selectedText().toLower() : cursor.selectedText().toUpper();
  if (!entityNames.contains(word)) return;
  // Without an open dictionary there are no variables to offer.
  TVorEntity* root = ownerWindow != nullptr ? ownerWindow->rootEntity() : nullptr;
  if (root == nullptr) return;
  memberCompletionArmed = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList variables = ownerWindow->dictionaryUtil().getVariableNamesOfEntity(root, word, lowerCaseNames);
  QApplication::restoreOverrideCursor();
  // The completer searches its list as sorted without regard to case.
  variables.sort(Qt::CaseInsensitive);
  setList(completer, variables);
  setCompleter(completer);
}

void Editor::showCompletionPopup() {
  QRect rect = cursorRect();
  // The popup takes its width from this rectangle, and the cursor's own is only a sliver, so it is
  // widened to the list column plus the scroll bar.
  rect.setWidth(completer->popup()->sizeHintForColumn(0) +
                completer->popup()->verticalScrollBar()->sizeHint().width());
  completer->complete(rect);
}

QString Editor::wordUnderCursor() const {
  QTextCursor cursor = textCursor();
  cursor.select(QTextCursor::WordUnderCursor);
  return cursor.selectedText();
}

void Editor::completeAfterEdit(QKeyEvent* event, bool armed) {
  if (completer == nullptr || event->key() == Qt::Key_Delete) return;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  // Shift or Ctrl pressed without producing text leaves the popup as it is.
  if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) && event->text().isEmpty()) return;
  const int key = event->key();
  const bool punctuation = key == Qt::Key_Space || key == Qt::Key_Comma || key == Qt::Key_Period;

  QString before;
  if (key == Qt::Key_Comma) {
    before = textCursor().block().text();
  } else if (key == Qt::Key_Period || key == Qt::Key_Space) {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Left);
    cursor.select(QTextCursor::WordUnderCursor);
    before = cursor.selectedText();
  }
  const bool ctrlSpace = modifiers == Qt::ControlModifier && key == Qt::Key_Space;
  const QString prefix = wordUnderCursor();
  const QString text = event->text();
  const bool hide = text.isEmpty() || prefix.isEmpty() || endOfWord().contains(text.right(1));

  // An unchanged prefix keeps the row the user has selected; a new one moves the selection to the
  // first match.
  auto choosePrefix = [this, &prefix] {
    if (prefix == completer->completionPrefix()) return;
    completer->setCompletionPrefix(prefix);
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
  };
  auto generic = [&] {
    if (!ctrlSpace && hide) {
      completer->popup()->hide();
      return;
    }
    choosePrefix();
    showCompletionPopup();
  };
  // Unlike the generic step, this one updates the prefix even when the popup is then hidden. After
  // a keyword the popup opens although no word has been started yet.
  auto armedStep = [&](bool afterKeyword) {
    choosePrefix();
    if (!afterKeyword && !ctrlSpace && hide) {
      completer->popup()->hide();
      return;
    }
    showCompletionPopup();
  };

  if (key == Qt::Key_Space) {
    // After "by" and a space, before is "by", its upper-case form is in completionKeywords, and
    // the entity names are offered at once.
    if (completionKeywords.contains(before.toUpper())) {
      useEntityCompletion();
      armedStep(true);
    } else {
      generic();
    }
    return;
  }
  if (!punctuation && hide) {
    completer->popup()->hide();
    return;
  }
  if (key == Qt::Key_Comma) {
    if (before.isEmpty())
      completer->popup()->hide();
    else if (armed)
      armedStep(false);
    else
      generic();
  } else if (key == Qt::Key_Period) {
    if (armed)
      armedStep(false);
    else
      completer->popup()->hide();
  } else if (armed) {
    armedStep(false);
  } else {
    generic();
  }
}

// Adds only the part not typed yet: for prefix "FR" and completion "FREQ", extra is 2 and "EQ"
// goes in at the end of the word. The widget check ignores a completer that now serves another
// editor.
void Editor::insertCompletion(QString completion) {
  if (completer->widget() != this) return;
  const int extra = completion.size() - completer->completionPrefix().size();
  QTextCursor cursor = textCursor();
  cursor.movePosition(QTextCursor::Left);
  cursor.movePosition(QTextCursor::EndOfWord);
  cursor.insertText(completion.right(extra));
  setTextCursor(cursor);
}
