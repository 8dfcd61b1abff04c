/*
 * Gives the editor tests a dictionary read through the engine, and panel commands that store the
 * new visibility and count each call under the method's name.
 */
#include "fake_owner.h"

#include "gui_engine.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

FakeOwner::FakeOwner(const QString& path) {
  vortest::gui::ensureEngine();
  dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
}

void FakeOwner::setToolBarVisible(bool visible) {
  toolBar = visible;
  ++calls["setToolBarVisible"];
}

void FakeOwner::setStatusBarVisible(bool visible) {
  statusBar = visible;
  ++calls["setStatusBarVisible"];
}

void FakeOwner::toggleConsole(bool visibleNow) {
  // The argument is the present state, so true hides the console and false shows it.
  console = !visibleNow;
  ++calls["toggleConsole"];
}

TVorEntity* FakeOwner::rootEntity() const { return dictionary ? dictionary->root().get() : nullptr; }
