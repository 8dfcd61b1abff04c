/*
 * Starts a server process on a free port before the first test and stops it after the last,
 * keeping the folder, process and port in static members that the tests share. Tests send requests
 * through a fresh client and compare the answers with the files under home and the captured
 * console. Because the state is shared, files and log lines left by one test are visible to the
 * next.
 */
#pragma once

// One running server per test suite, over two small census databases written with the fixture
// writer, reached over the loopback address only.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server_process.h"
#include "test_support.h"
#include "vbfx_fixture.h"

class RestServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = std::make_unique<TempFolder>();
    const auto& home = home_->path();
    for (const char* name : {"census", "other"}) {
      std::filesystem::create_directories(home / "db" / name);
      vortest::CensusFixture fixture((home / "db" / name).string(), name, false);
      fixture.writeDatabase();
    }
    // The database paths are relative; they resolve because the server process changes into home
    // before it starts.
    writeFile(home / "application.yml",
              "server:\n  autoscan: off\ndatabases:\n"
              "  - {alias: census, label: Small census, path: db/census/census.vxdb}\n"
              "  - {alias: other, label: Other copy, path: db/other/other.vxdb}\n");
    port_ = freePort();
    server_ = std::make_unique<ServerProcess>(home, std::vector<std::string>{"--server.port", std::to_string(port_)});
    // A failed start shows the console, usually the only trace of the cause.
    ASSERT_TRUE(server_->waitRunning()) << server_->console();
  }
  static void TearDownTestSuite() {
    // The pointer is null when the setup failed before the launch. Otherwise an interrupt must
    // lead to a regular end with status 0, so a crash or a sanitizer failure at shutdown fails the
    // suite.
    if (server_) {
      EXPECT_EQ(server_->stop(SIGINT), 0) << server_->report();
    }
    // The process goes first, since it runs inside the folder that the next line removes.
    server_.reset();
    home_.reset();
  }

  static httplib::Client client() {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(120, 0);
    return c;
  }
  static httplib::Result execute(const std::string& body) {
    return client().Post("/v1/execute", body, "application/json");
  }
  static std::filesystem::path home() { return home_->path(); }
  static std::filesystem::path temp() { return home_->path() / "tmp"; }
  static std::string console() { return server_->console(); }

  static inline std::unique_ptr<TempFolder> home_;
  static inline std::unique_ptr<ServerProcess> server_;
  static inline int port_ = 0;
};
