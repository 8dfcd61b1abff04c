#pragma once

// The administration tool's application state: the open project's objects and those of the
// running wizards, reached through free accessors by windows that know nothing of each other.
// It holds plain references to objects owned elsewhere and never creates, copies or frees them;
// the engine dictionary, which it shares, and the extend configuration, which it makes once and
// keeps for the life of the process, are the exceptions. GUI thread only.

#include <QDir>
#include <QList>
#include <QString>

#include <memory>

#include "business/business_export.h"

class Config;
class ConfigToolsExtend;
class Dictionary;
class ExtendStep2;
class ExtendStep3;
class LookupDictionary;
class MetadataVariables;
class TVorDictionary;
class TVpDataProvider;
class TVpEntity;

namespace AdminGlobals {

BUSINESS_VORADMIN_API Dictionary* getDictionary();
BUSINESS_VORADMIN_API void setDictionary(Dictionary* dictionary);
BUSINESS_VORADMIN_API TVpEntity* getRootEntity();
BUSINESS_VORADMIN_API void setRootEntity(TVpEntity* entity);
BUSINESS_VORADMIN_API TVpEntity* getSelectedEntity();
BUSINESS_VORADMIN_API void setSelectedEntity(TVpEntity* entity);
BUSINESS_VORADMIN_API QList<LookupDictionary*>* getLookups();
BUSINESS_VORADMIN_API void setLookups(QList<LookupDictionary*>* lookups);
BUSINESS_VORADMIN_API TVpDataProvider* getDataProvider();
BUSINESS_VORADMIN_API void setDataProvider(TVpDataProvider* provider);
// One entry per record type of the connected data source.
BUSINESS_VORADMIN_API QList<MetadataVariables*>* getMetadataVariables();
BUSINESS_VORADMIN_API void setMetadataVariables(QList<MetadataVariables*>* list);
// The dictionary or project changed since it was last saved.
BUSINESS_VORADMIN_API bool getFlagSaveDictionary();
BUSINESS_VORADMIN_API void setFlagSaveDictionary(bool changed);
// Empty while the project was never saved.
BUSINESS_VORADMIN_API QString getProjectFileName();
BUSINESS_VORADMIN_API void setProjectFileName(const QString& path);
// The header section last clicked in the variables table; 4, the tag column, at first.
BUSINESS_VORADMIN_API int getVariablesSortColumn();
BUSINESS_VORADMIN_API void setVariablesSortColumn(int column);

// The wizards' items, meaningful while the wizard that set them runs.
BUSINESS_VORADMIN_API TVpEntity* getToolRootEntity();
BUSINESS_VORADMIN_API void setToolRootEntity(TVpEntity* entity);
BUSINESS_VORADMIN_API Config* getConfigCreation();
BUSINESS_VORADMIN_API void setConfigCreation(Config* config);
BUSINESS_VORADMIN_API Config* getConfigDownload();
BUSINESS_VORADMIN_API void setConfigDownload(Config* config);
// Made empty at start-up and never replaced.
BUSINESS_VORADMIN_API ConfigToolsExtend* getConfigToolsExtend();
BUSINESS_VORADMIN_API ExtendStep2* getExtendStep2();
BUSINESS_VORADMIN_API void setExtendStep2(ExtendStep2* page);
BUSINESS_VORADMIN_API ExtendStep3* getExtendStep3();
BUSINESS_VORADMIN_API void setExtendStep3(ExtendStep3* page);
BUSINESS_VORADMIN_API TVpEntity* getExtendRoot1();
BUSINESS_VORADMIN_API void setExtendRoot1(TVpEntity* entity);
BUSINESS_VORADMIN_API TVpEntity* getExtendRoot2();
BUSINESS_VORADMIN_API void setExtendRoot2(TVpEntity* entity);
// A new shared copy: replacing the stored dictionary later leaves a copy handed out untouched.
BUSINESS_VORADMIN_API std::shared_ptr<TVorDictionary> getEngineDictionary();
// Stores the dictionary and lets go of the one it replaces.
BUSINESS_VORADMIN_API void setEngineDictionary(std::shared_ptr<TVorDictionary> dictionary);

// Stored and never read back.
BUSINESS_VORADMIN_API void setProjectDir(const QDir& folder);
BUSINESS_VORADMIN_API void setDataProviderType(const QString& type);
BUSINESS_VORADMIN_API void setDownloadSourceKind(int kind);
BUSINESS_VORADMIN_API void setExtendSourceEntity(TVpEntity* entity);
BUSINESS_VORADMIN_API void setExtendTargetEntity(TVpEntity* entity);

}  // namespace AdminGlobals
