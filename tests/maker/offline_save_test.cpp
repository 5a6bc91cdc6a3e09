// A save that fails at any one of its file operations leaves a complete set behind.
#include <algorithm>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "base/files.h"
#include "core/dictionary.h"
#include "host/spooler/model.h"
#include "maker/cfgx_api.h"

namespace {

// The order matters: SetOf() and PutBack() match files by index, and the numbered operations below
// count on it.
constexpr const wchar_t* kFileKeys[] = {L"CFGX", L"CFGX_DC", L"CFGX_GD", L"CFGX_DCPRE"};

// Fails the operations with the given numbers, counting from 1.
class FailingFiles : public CCfgxFileSystem {
 public:
  FailingFiles(int failing, int& count) : FailingFiles{std::set<int>{failing}, count} {}
  // The counter belongs to the test, which reads it after the object has been handed over. It must
  // outlive every save made through this object.
  FailingFiles(std::set<int> failing, int& count) : failing_{std::move(failing)}, count_{count} {}

  bool Copy(const std::wstring& from, const std::wstring& to) override {
    // A failing operation is counted but never carried out, because the real one runs only after
    // Pass() agrees.
    return Pass() && CCfgxFileSystem::Copy(from, to);
  }
  bool Delete(const std::wstring& path) override { return Pass() && CCfgxFileSystem::Delete(path); }
  bool Write(CCfgxUICore& core, const std::wstring& path) override {
    return Pass() && CCfgxFileSystem::Write(core, path);
  }

 private:
  // Counting goes on after a failure, so the operations that undo a save run normally unless their
  // numbers are listed too.
  bool Pass() { return !failing_.contains(++count_); }

  std::set<int> failing_;
  int& count_;
};

std::vector<Bytes> SetOf(const host::ModelFiles& files) {
  std::vector<Bytes> set;
  // A missing file becomes an empty entry, so the set keeps its length and a lost file shows up as
  // a difference.
  for (const wchar_t* key : kFileKeys) set.push_back(ReadWholeFile(files.PathOf(key)).value_or(Bytes{}));
  return set;
}

void PutBack(const host::ModelFiles& files, const std::vector<Bytes>& set) {
  for (size_t index = 0; index < set.size(); ++index) {
    host::Require(ReplaceWholeFile(files.PathOf(kFileKeys[index]), set[index]), L"cannot put the file back");
  }
}

// True saves into the model's own folder, false into another one.
class OfflineSave : public testing::TestWithParam<bool> {};

TEST_P(OfflineSave, FailingAtAnyFileOperationKeepsTheFoldersOwnSet) {
  const bool inPlace = GetParam();
  const host::Model model;
  const host::Model other;
  const host::ModelFiles& target = inPlace ? static_cast<const host::ModelFiles&>(model) : other;
  const std::vector<Bytes> before = SetOf(target);

  // One edit serves all rounds, so each save writes the same changes and only the failing
  // operation differs.
  CCfgxApiBody body;
  ASSERT_EQ(body.Init(model.dataFile(), model.folder()), CFGX_OK);
  ASSERT_EQ(body.SetDefault(FID_COPIES, 9, CFGX_VALUE_NUMBER, 1, false, false), CFGX_OK);
  int failures = 0;
  for (int failing = 1;; ++failing) {
    int count = 0;
    body.SetFileSystem(std::make_unique<FailingFiles>(failing, count));
    const CfgxResult result = body.Save(target.folder());
    if (result == CFGX_OK) {
      // Only a step after the new set was in place failed, if any.
      const std::vector<Bytes> after = SetOf(target);
      EXPECT_NE(after, before) << "operation " << failing;
      EXPECT_TRUE(std::ranges::none_of(after, &Bytes::empty)) << "operation " << failing;
      // The save went through, so the old set is restored for the next round to start from the
      // same files.
      PutBack(target, before);
    } else {
      ++failures;
      // Asserted, because a damaged folder would make the comparisons of later rounds meaningless.
      ASSERT_EQ(SetOf(target), before) << "operation " << failing;
    }
    // Every operation has had its turn.
    if (count < failing) break;
  }
  // Guards against a loop that ends early and has therefore tested next to nothing.
  EXPECT_GT(failures, 10) << "a save takes more operations than that";
}

INSTANTIATE_TEST_SUITE_P(IntoTheModelFolderAndAnother, OfflineSave, testing::Bool());

TEST(OfflineSaveRestore, ABackupThatCouldNotBePutBackIsKept) {
  const host::Model model;
  const host::Model other;
  const std::vector<Bytes> before = SetOf(other);
  CCfgxApiBody body;
  ASSERT_EQ(body.Init(model.dataFile(), model.folder()), CFGX_OK);
  const auto sortedNames = [] {
    auto names = host::NamesIn(host::TemporaryFolder());
    // The set difference below needs both lists in the same sorted order.
    std::ranges::sort(names);
    return names;
  };
  // Taken after Init(), so whatever that put into the temporary folder does not count as added by
  // the save.
  const auto earlier = sortedNames();

  // Four deletions, four writes and four copies into the backup come first. The second file fails to go in, and then
  // the first of the three files that are put back.
  int count = 0;
  // The first 12 operations are 4 + 4 + 4, the 13th puts the first file in, the 14th fails on the
  // second, and the 15th fails on the first one to be put back.
  body.SetFileSystem(std::make_unique<FailingFiles>(std::set{14, 15}, count));
  EXPECT_EQ(body.Save(other.folder()), CFGX_FILE_FAILED);

  std::vector<std::wstring> added;
  std::ranges::set_difference(sortedNames(), earlier, std::back_inserter(added));
  // Asserted because the first entry is used next.
  ASSERT_EQ(added.size(), 1U);
  const std::wstring backup = JoinPath(host::TemporaryFolder(), added[0]);
  for (size_t index = 0; index < before.size(); ++index) {
    // The backup holds all four old files under their usual names, including the one that could
    // not be put back.
    EXPECT_EQ(ReadWholeFile(JoinPath(backup, FileNameOf(other.PathOf(kFileKeys[index])))), before[index]);
  }
  // The save leaves this folder behind on purpose, so the test has to remove it.
  host::RemoveTree(backup);
}

TEST(OfflineInit, WithoutTheModuleDescriptionLeavesNothingBehind) {
  const host::Model model;
  const host::ScratchFolder scratch;
  const std::wstring lacking = scratch / L"VQCFGXC.DAT";
  ASSERT_TRUE(
      ReplaceWholeFile(lacking, BytesOfText("[User Mode Printer Driver Information]\r\nUIResourceModule=x\r\n")));
  const auto temporary = [] { return host::NamesIn(host::TemporaryFolder()); };
  // The scratch folder already exists at this point, so it cannot pass for a leftover.
  const auto earlier = temporary();
  // One description does not exist, the other exists but lacks entries. Both must end in the same
  // way.
  for (const std::wstring& description : {scratch / L"MISSING.DAT", lacking}) {
    CCfgxApiBody body;
    EXPECT_EQ(body.Init(model.dataFile(), model.folder(), description), CFGX_INTERNAL);
    EXPECT_TRUE(body.TemporaryFolder().empty());
    // After a failed start the object refuses to save and does not touch the model.
    EXPECT_EQ(body.Save(model.folder()), CFGX_NOT_INITIALIZED);
  }
  EXPECT_EQ(temporary(), earlier);
}

}  // namespace
