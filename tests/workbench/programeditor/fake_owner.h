#pragma once

// A program window as the editor sees it: panels that remember whether they are shown, commands
// that count their calls, and an optional dictionary.

#include <QMap>
#include <QString>

#include <memory>

#include "dictionary_util.h"
#include "editor_owner.h"

class TVorDictionary;

class FakeOwner : public EditorOwner {
 public:
  // Without a dictionary.
  FakeOwner() = default;
  // With the dictionary at `path` (read through the engine).
  explicit FakeOwner(const QString& path);

  bool isToolBarVisible() const override { return toolBar; }
  void setToolBarVisible(bool visible) override;
  bool isStatusBarVisible() const override { return statusBar; }
  void setStatusBarVisible(bool visible) override;
  bool isConsoleVisible() const override { return console; }
  void toggleConsole(bool visibleNow) override;

  void on_newCommandSet() override { ++calls["on_newCommandSet"]; }
  void on_openCommandSet() override { ++calls["on_openCommandSet"]; }
  void on_save() override { ++calls["on_save"]; }
  void on_saveAs() override { ++calls["on_saveAs"]; }
  void on_cut() override { ++calls["on_cut"]; }
  void on_copy() override { ++calls["on_copy"]; }
  void on_paste() override { ++calls["on_paste"]; }
  void on_selectAll() override { ++calls["on_selectAll"]; }

  TVorEntity* rootEntity() const override;
  DictionaryUtil& dictionaryUtil() override { return util; }

  bool toolBar = true;
  bool statusBar = true;
  bool console = true;
  // Calls per operation name, the panel setters included.
  QMap<QString, int> calls;

 private:
  std::shared_ptr<TVorDictionary> dictionary;
  DictionaryUtil util;
};
