// The background file writer: whole files or none, one report per write on the main thread, and
// writes to one path one after another.
#include "bundles/big_file_transfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"

namespace StageUtils {
namespace {

// Queues writes through the static WriteAllBytesAsync and runs engine frames until their reports
// arrive. The bytes are written in the background, while the callbacks run on the thread that runs
// the frames, which here is the test's own. Each callback appends its result and its thread to the
// shared list of reports, which needs no lock for that reason. After the reports the tests look at
// the files and at Pending, which must be back at zero.
class BigFileTransferTest : public ::testing::Test {
 protected:
  struct Report {
    bool success;
    std::thread::id thread;
  };
  BigFileTransfer::OnWriteComplete Recorder() {
    // The thread is noted inside the callback, so it is the one that reports and not the one that
    // asked for the write.
    return [this](bool success) { reports.push_back({success, std::this_thread::get_id()}); };
  }
  // Gives up after 20 seconds without failing, so callers have to check the number of reports
  // themselves before they index into the list.
  void RunUntilReported(std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (reports.size() < count && std::chrono::steady_clock::now() < end) {
      engine.RunFrame();
      // Gives the background writer time to work instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Shared ownership keeps the bytes alive after the call returns, while the write is still going
  // on.
  static std::shared_ptr<const std::string> Bytes(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
  }

  // Made first and so destroyed last, after the engine that may still be writing into it.
  qe::testing::TempFolder folder;
  qe::Engine engine;
  std::vector<Report> reports;
};

TEST_F(BigFileTransferTest, WritesTheWholeFileAndReportsOnTheMainThread) {
  const std::string data(3 << 20, 'q');
  BigFileTransfer::WriteAllBytesAsync(Bytes(data), (folder / "big.bin").string(), Recorder());
  // The call itself has to provide the writer object, since no frame has run yet.
  ASSERT_NE(BigFileTransfer::instance, nullptr);
  EXPECT_EQ(BigFileTransfer::instance->GetGameObject().Name(), "BigFileTransfer1");
  RunUntilReported(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].success);
  EXPECT_EQ(reports[0].thread, std::this_thread::get_id());
  EXPECT_EQ(qe::testing::ReadFile(folder / "big.bin"), data);
  // No temporary file may remain beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(folder / "big.bin.tmp"));
  EXPECT_EQ(BigFileTransfer::instance->Pending(), 0u);
}

TEST_F(BigFileTransferTest, ASecondWriteToThePathWaitsForTheFirstAndBothReport) {
  const auto path = (folder / "same.bin").string();
  // The first write is 2 MiB and the next two are a few bytes. If they ran side by side, a small
  // one could finish first and be overwritten by the large one.
  BigFileTransfer::WriteAllBytesAsync(Bytes(std::string(2 << 20, 'a')), path, Recorder());
  BigFileTransfer::WriteAllBytesAsync(Bytes("second"), path, Recorder());
  BigFileTransfer::WriteAllBytesAsync(Bytes("third"), path, Recorder());
  RunUntilReported(3);
  ASSERT_EQ(reports.size(), 3u);
  for (const auto& report : reports) EXPECT_TRUE(report.success);
  EXPECT_EQ(qe::testing::ReadFile(path), "third") << "the writes ran in the order they were asked for";
  EXPECT_EQ(BigFileTransfer::instance->Pending(), 0u);
}

TEST_F(BigFileTransferTest, NoDataOrAnUnwritablePathReportsFalseAndCleansUp) {
  qe::LogCapture log;
  BigFileTransfer::WriteAllBytesAsync(nullptr, (folder / "none.bin").string(), Recorder());
  // The folder in this path doesn't exist, so the file can't be opened, while the call before it
  // has no data at all. Both must still report, or a caller would wait forever.
  BigFileTransfer::WriteAllBytesAsync(Bytes("x"), (folder / "missing" / "x.bin").string(), Recorder());
  RunUntilReported(2);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports[0].success);
  EXPECT_FALSE(reports[1].success);
  EXPECT_TRUE(log.Contains("Data Not Saved"));
  EXPECT_FALSE(std::filesystem::exists(folder / "none.bin"));
  // Failed writes leave the queue as well, so they can't block a later write to the same path.
  EXPECT_EQ(BigFileTransfer::instance->Pending(), 0u);
}

}  // namespace
}  // namespace StageUtils
