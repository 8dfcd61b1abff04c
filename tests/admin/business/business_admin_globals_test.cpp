// The application state before any project exists, and the engine dictionary it shares.

#include <QtTest/QtTest>

#include "business/admin_globals.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "model/config_tools_extend.h"
#include "vorengine/dictionary_io.h"

// Checks the application-wide state behind static accessors, first untouched and then while its
// engine dictionary is replaced. Both slots work on the same state in one process, and Qt Test
// runs slots in declaration order, so the check of the empty state has to stay first. The second
// slot sets the dictionary back to null at its end.
class BusinessAdminGlobalsTest : public QObject {
  Q_OBJECT

 private slots:
  // First: nothing has touched the state yet.
  void everyItemStartsEmpty() {
    QVERIFY(AdminGlobals::getDictionary() == nullptr);
    QVERIFY(AdminGlobals::getRootEntity() == nullptr);
    QVERIFY(AdminGlobals::getSelectedEntity() == nullptr);
    QVERIFY(AdminGlobals::getLookups() == nullptr);
    QVERIFY(AdminGlobals::getDataProvider() == nullptr);
    QVERIFY(AdminGlobals::getMetadataVariables() == nullptr);
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    QVERIFY(AdminGlobals::getProjectFileName().isEmpty());
    // Not zero like an unset number: 4 is what the getter gives before a setter has run.
    QCOMPARE(AdminGlobals::getVariablesSortColumn(), 4);
    QVERIFY(AdminGlobals::getToolRootEntity() == nullptr);
    QVERIFY(AdminGlobals::getConfigCreation() == nullptr);
    QVERIFY(AdminGlobals::getConfigDownload() == nullptr);
    QVERIFY(AdminGlobals::getExtendStep2() == nullptr);
    QVERIFY(AdminGlobals::getExtendStep3() == nullptr);
    QVERIFY(AdminGlobals::getExtendRoot1() == nullptr);
    QVERIFY(AdminGlobals::getExtendRoot2() == nullptr);
    QVERIFY(!AdminGlobals::getEngineDictionary());
    // The one object the state makes itself, once.
    ConfigToolsExtend* extend = AdminGlobals::getConfigToolsExtend();
    QVERIFY(extend != nullptr);
    QVERIFY(extend->getUrlPrimaryBd().isEmpty());
    // A second call has to give the same pointer, so the object is made once and kept.
    QCOMPARE(AdminGlobals::getConfigToolsExtend(), extend);
  }

  void theEngineDictionaryIsHandedOutAsASharedCopy() {
    vortest::gui::ensureEngine();
    // Declared outside the block to outlive the copy; a weak pointer does not add to the use
    // counts below.
    std::weak_ptr<TVorDictionary> first;
    {
      AdminGlobals::setEngineDictionary(vor::newDictionaryEx());
      std::shared_ptr<TVorDictionary> copy = AdminGlobals::getEngineDictionary();
      first = copy;
      // One owner is the state, the other is this local copy.
      QCOMPARE(copy.use_count(), 2L);
      AdminGlobals::setEngineDictionary(vor::newDictionaryEx());
      // The copy handed out keeps the replaced dictionary alive; the state let go of it.
      QCOMPARE(copy.use_count(), 1L);
      QVERIFY(AdminGlobals::getEngineDictionary() != copy);
    }
    QVERIFY(first.expired());
    AdminGlobals::setEngineDictionary(nullptr);
    QVERIFY(!AdminGlobals::getEngineDictionary());
  }
};

VORX_GUI_TEST_MAIN(BusinessAdminGlobalsTest)
#include "business_admin_globals_test.moc"
