// The program window's command list with its RUNDEF template, and the command assistants it opens
// on text the current editor hands over.

#include <QAbstractItemView>
#include <QScrollBar>
#include <QTextBlock>

#include "editor.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "process_program_spc.h"
#include "vortab_completer.h"
#include "work_area.h"

namespace {

struct TemplateOption {
  const char* text;
  const char* comment;
};

// The options the grammar takes after RUNDEF, in the order users know them. AUTOWEIGHT and
// NOWEIGHT are alternatives: the user keeps one. AREABREAK is left out: the engine refuses it.
constexpr TemplateOption kRundefOptions[] = {
    {"program_name", "optional, program name"},
    {"AUTOWEIGHT", "optional, forces the use of an automatic weight"},
    {"DECIMALS integer", "optional, overrides the number of decimal positions in Preferences"},
    {"FILTER logical_expression", "optional, filter cases for all the commands in the program"},
    {"FILTERLABEL \"filter label\"", "optional, to display a label for the process filter in the outputs"},
    {"GRAPHSTYLE \"graphStyle_filename\"", "optional, to inform the graph style to be used by all table graphs"},
    {"MAPSTYLE \"mapStyle_filename\"", "optional, to inform the map style to be used by all table maps"},
    {"NOWEIGHT", "optional, overrides the automatic weight in Preferences"},
    {"SELECTION \"selection_filename\"", "optional, selects a geographical area by its filename"},
    {"SELECTION entityName = \"compoundCode\" OR entityName = \"compoundCode\"",
     "optional, selects geographical areas by their entity codes (as many as needed)"},
    {"TABLESTYLE \"tableStyle_filename\"", "optional, to inform the table style to be used by all tables"},
    {"TITLE \"title\"", "optional, to be able to display the program title in the outputs"},
};

}  // namespace

QString ProcessProgramSPC::rundefTemplate() {
  QString text = QStringLiteral("\nRUNDEF\n");
  for (const TemplateOption& option : kRundefOptions)
    text += QLatin1Char('\t') + QLatin1String(option.text) + QStringLiteral(" \t//") + QLatin1String(option.comment) +
            QLatin1Char('\n');
  return text;
}

void ProcessProgramSPC::on_syntaxClue() {
  completer->loadWordFile(QStringLiteral(":/resources/commandlist.txt"));
  QRect rect = currentEditor->cursorRect();
  rect.setWidth(completer->popup()->sizeHintForColumn(0) +
                completer->popup()->verticalScrollBar()->sizeHint().width());
  completer->complete(rect);
}

void ProcessProgramSPC::insertCompletion(const QString& text) {
  if (completer->widget() != this) return;
  QTextCursor cursor = currentEditor->textCursor();
  const int extra = text.length() - completer->completionPrefix().length();
  cursor.movePosition(QTextCursor::Left);
  cursor.movePosition(QTextCursor::EndOfWord);
  cursor.insertText(text.right(extra));
  currentEditor->setTextCursor(cursor);
}

void ProcessProgramSPC::onCompleterSelection(const QString& s) {
  if (s.compare(QLatin1String("RUNDEF command"), Qt::CaseInsensitive) != 0) return;
  QTextCursor cursor = currentEditor->textCursor();
  cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, s.length());
  cursor.removeSelectedText();
  cursor.insertText(rundefTemplate());
  currentEditor->setTextCursor(cursor);
}

bool ProcessProgramSPC::isAssistantTextComplete(const QString& keyword, const QString& text) {
  if (text.isEmpty()) return true;
  const QString upper = text.toUpper();
  const int at = upper.indexOf(keyword.toUpper());
  if (upper.mid(at < 0 ? 0 : at).split(QLatin1Char(' ')).size() >= 2) return true;
  UtilForms::showErrorMessage(tr("The typed code is incomplete to show a %1 assistant window").arg(keyword));
  return false;
}

void ProcessProgramSPC::onDefineAssistantOpen(const QString& text) {
  openAssistant(AssistantKind::Define, QStringLiteral("define"), text);
}
void ProcessProgramSPC::onExecuteAssistantOpen(const QString& text) {
  openAssistant(AssistantKind::Execute, QStringLiteral("execute"), text);
}
void ProcessProgramSPC::onTableAssistantOpen(const QString& text) {
  openAssistant(AssistantKind::Table, QStringLiteral("table"), text);
}
void ProcessProgramSPC::onRundefAssistantOpen(const QString& text) {
  openAssistant(AssistantKind::Rundef, QStringLiteral("rundef"), text);
}

void ProcessProgramSPC::openAssistant(AssistantKind kind, const QString& keyword, const QString& text) {
  if (mainWindow == nullptr || !workbenchWindows().assistant) return;
  const QString simplified = text.simplified();
  if (!isAssistantTextComplete(keyword, simplified)) return;
  // The DEFINE assistant simplifies only outside quotes, so the blanks of its literals stay.
  AssistantWindowFrame* assistant =
      workbenchWindows().assistant(kind, kind == AssistantKind::Define ? text : simplified, this);
  if (assistant == nullptr) return;
  // Only the assistants that read text of their own can find it unreadable.
  if ((kind == AssistantKind::Define || kind == AssistantKind::Execute) && !assistant->isValid()) {
    delete assistant;
    return;
  }
  connect(assistant, &AssistantWindowFrame::saveAssistant, this, &ProcessProgramSPC::onSaveAssistant);
  static const QSize sizes[] = {{480, 450}, {475, 390}, {475, 475}, {600, 550}};
  workarea::open(MainWindow::instance()->mdiArea(), assistant, sizes[static_cast<int>(kind)]);
}

// A command goes on lines of its own: after the cursor's line when that line has text before the
// cursor, else from the start of that line, whose rest then follows on the next line. A text glued
// to a line would join the command to a name there and no longer compile.
void ProcessProgramSPC::onSaveAssistant(const QString& text) {
  if (currentEditor == nullptr) return;
  QTextCursor cursor = currentEditor->textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  const QString before = cursor.block().text().left(cursor.positionInBlock());
  QString inserted = text;
  if (before.trimmed().isEmpty()) {
    cursor.movePosition(QTextCursor::StartOfBlock);
  } else {
    cursor.movePosition(QTextCursor::EndOfBlock);
    inserted.prepend(QLatin1Char('\n'));
  }
  if (!cursor.atBlockEnd() && !inserted.endsWith(QLatin1Char('\n'))) inserted += QLatin1Char('\n');
  cursor.insertText(inserted);
  cursor.endEditBlock();
  currentEditor->setTextCursor(cursor);
}
