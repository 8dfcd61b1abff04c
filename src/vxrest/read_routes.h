#pragma once

// The read-only side of the server: databases, dictionaries, downloads of result files, the
// static folders, and one log line per request.

#include <string>

#include <httplib.h>

void mountStaticFolders(httplib::Server& server);
httplib::Server::HandlerResponse preRouting(const httplib::Request& request, httplib::Response& response);
void downloadFile(const httplib::Request& request, httplib::Response& response);
void sendDictionary(httplib::Response& response, const std::string& alias);

void getDatabases(const httplib::Request& request, httplib::Response& response);
void getDictionaryByQuery(const httplib::Request& request, httplib::Response& response);
void getDictionaryByPath(const httplib::Request& request, httplib::Response& response);
