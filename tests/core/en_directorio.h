#pragma once
// A fixture whose tests run in a new empty directory of their own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace garrofo::test {

namespace fs = std::filesystem;

// Each test runs in its own new directory, so that no real save is touched and tests can run side
// by side.
class EnDirectorio : public ::testing::Test {
protected:
    void SetUp() override {
        antes_ = fs::current_path();
        std::string plantilla = (fs::temp_directory_path() / "garrofo-partida-XXXXXX").string();
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        dir_ = plantilla;
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(antes_);
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    fs::path dir_, antes_;
};

}  // namespace garrofo::test
