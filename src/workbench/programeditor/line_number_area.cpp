/*
 * Forwards size requests and painting to the editor, which must outlive these calls.
 */
#include "line_number_area.h"

#include "editor.h"

LineNumberArea::LineNumberArea(Editor* editor) : QWidget(editor), editor(editor) {}

QSize LineNumberArea::sizeHint() const { return {editor->gutterWidth(), 0}; }

void LineNumberArea::paintEvent(QPaintEvent* event) { editor->paintLineNumbers(event); }
