#pragma once

// What a program editor needs of the window it lives in: its panels, its file and clipboard
// commands and the open dictionary. The program window implements it; the editor knows no more
// of the window, so the two libraries do not depend on each other.

class DictionaryUtil;
class TVorEntity;

class EditorOwner {
 public:
  virtual ~EditorOwner() = default;

  virtual bool isToolBarVisible() const = 0;
  virtual void setToolBarVisible(bool visible) = 0;
  virtual bool isStatusBarVisible() const = 0;
  virtual void setStatusBarVisible(bool visible) = 0;
  virtual bool isConsoleVisible() const = 0;
  // The console's toggle, told whether the console is shown now.
  virtual void toggleConsole(bool visibleNow) = 0;

  virtual void on_newCommandSet() = 0;
  virtual void on_openCommandSet() = 0;
  virtual void on_save() = 0;
  virtual void on_saveAs() = 0;
  virtual void on_cut() = 0;
  virtual void on_copy() = 0;
  virtual void on_paste() = 0;
  virtual void on_selectAll() = 0;

  // The root entity of the open dictionary, null when none is open.
  virtual TVorEntity* rootEntity() const = 0;
  virtual DictionaryUtil& dictionaryUtil() = 0;
};
