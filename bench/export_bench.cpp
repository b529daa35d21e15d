// The export at the scale of a heavily used device: 300,000 messages in
// 2,000 conversations as one page, beside RapidJSON alone writing the same
// texts; 5,000 photos copied, beside one `cp --reflink=never` of the files.
#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/init.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "domain/domain_export.h"
#include "kit/backup_kit.h"
#include "kit/run_program.h"
#include "kv_ib.h"
#include "util/utf8.h"

namespace {

constexpr int kConversations = 2000;
constexpr int kMessagesEach = 150;
constexpr int kPhotos = 5000;

// Message texts as people write them: mostly short, some long, some not
// ASCII, some with the characters the page escapes.
const char* const kPhrases[] = {
    "On my way",
    "See you at 5?",
    "Can you pick up milk & bread on the way home",
    "<3",
    "Caf\xC3\xA9 at noon, then the museum \xF0\x9F\x98\x80",
    "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBA\xD0\xB0\xD0\xBA \xD0\xB4\xD0\xB5\xD0\xBB\xD0\xB0?",
    "The meeting moved to Thursday; the room is on the third floor, next to the kitchen. Bring the slides and the "
    "printed handouts, and tell Sam that the budget numbers changed again since Monday.",
    "ok",
    "https://example.com/shared/album?id=8c1f2a&view=grid",
};

// The conversations, made once: record classes as the scan makes them.
const app::KindList& Conversations() {
  static const app::KindList list = [] {
    app::KindList conversations(KindSms);
    int phrase = 0;
    for (int c = 0; c < kConversations; ++c) {
      auto sms = std::make_unique<app::Sms>();
      sms->phone = wxString::Format("+1 555 %04d", c);
      sms->another = wxString::Format("Contact %d", c);
      for (int m = 0; m < kMessagesEach; ++m) {
        auto message = std::make_unique<app::Message>();
        message->date = wxString::Format("2013-05-%02d %02d:%02d:%02d", 1 + m % 28, m % 24, m % 60, c % 60);
        message->text = app::FromUtf8(kPhrases[phrase++ % std::size(kPhrases)]);
        message->type = uint64_t(m % 2);
        sms->messages.push_back(std::move(message));
      }
      conversations.Add(std::move(sms));
    }
    return conversations;
  }();
  return list;
}

std::vector<int> AllPositions(size_t count) {
  std::vector<int> positions(count);
  for (size_t i = 0; i < count; ++i) positions[i] = int(i);
  return positions;
}

void BM_ExportMessages(benchmark::State& state) {
  const app::KindList& list = Conversations();
  kit::TempDir out("export_bench_page");
  app::ExportTask task;
  task.kind = KindSms;
  task.list = &list;
  task.positions = AllPositions(list.size());
  task.folder = wxString::FromUTF8(out.path());
  const std::string page = out.path() + "/Messages.html";
  for (auto _ : state) {
    // The export never replaces a page: the last one would send this one to
    // the next free name.
    state.PauseTiming();
    std::filesystem::remove(page);
    state.ResumeTiming();
    if (app::DomainExport::ExportMessages(task) != 0) state.SkipWithError("the page was not written");
  }
  state.counters["bytes"] = double(std::filesystem::file_size(page));
}

void WriteCell(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& text) {
  writer.String(text.data(), rapidjson::SizeType(text.size()));
}

// The same rows as the page, straight from the records into RapidJSON.
void BM_RapidJsonAlone(benchmark::State& state) {
  const app::KindList& list = Conversations();
  for (auto _ : state) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& sms = *app::RecordAt<app::Sms>(list, i);
      writer.StartArray();
      for (const std::string& cell : {std::to_string(i + 1), app::ToUtf8(sms.another), app::ToUtf8(sms.phone),
                                      std::string("->"), std::string("-"), std::string("-"), std::string("-")}) {
        WriteCell(writer, cell);
      }
      writer.EndArray();
      for (const auto& message : sms.messages) {
        writer.StartArray();
        for (const char* cell : {"", "", "", "->"}) writer.String(cell);
        WriteCell(writer, app::ToUtf8(message->date));
        writer.String(message->type != 0 ? "Sent" : "Received");
        WriteCell(writer, app::ToUtf8(message->text));
        writer.EndArray();
      }
    }
    writer.EndArray();
    benchmark::DoNotOptimize(buffer.GetString());
  }
}

// 5,000 backed-up photos of 100 to 300 KB, written once, and their records.
struct PhotoSet {
  PhotoSet() {
    std::string bytes(300 << 10, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 131 + i / 4096) & 0xFF);
    for (int i = 0; i < kPhotos; ++i) {
      const std::string path = folder.path() + "/" + std::to_string(100000 + i);
      const size_t size = (100 << 10) + size_t(i) * 7919 % (200 << 10);
      kit::WriteFile(path, bytes.substr(0, size));
      paths.push_back(path);
      auto photo = std::make_unique<app::Photo>();
      photo->file_name = wxString::Format("IMG_%04d.JPG", i);
      photo->path = wxString::FromUTF8(path);
      records.Add(std::move(photo));
    }
  }

  kit::TempDir folder{"export_bench_photos"};
  std::vector<std::string> paths;
  app::KindList records{KindCameraRoll};
};

const PhotoSet& Photos() {
  static const PhotoSet photos;
  return photos;
}

// Runs each iteration's copy into a new empty folder, removed untimed.
template <class Copy>
void CopyIntoEmptyFolders(benchmark::State& state, Copy copy) {
  kit::TempDir root("export_bench_out");
  const std::string out = root.path() + "/out";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(out);
    std::filesystem::create_directory(out);
    state.ResumeTiming();
    if (!copy(out)) state.SkipWithError("the copy failed");
  }
  state.counters["files"] =
      double(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()));
}

void BM_ExportPhotos(benchmark::State& state) {
  const PhotoSet& photos = Photos();
  const std::vector<int> positions = AllPositions(photos.records.size());
  CopyIntoEmptyFolders(state, [&](const std::string& out) {
    app::ExportTask task;
    task.kind = KindCameraRoll;
    task.list = &photos.records;
    task.positions = positions;
    task.folder = wxString::FromUTF8(out);
    return app::DomainExport::ExportPhotos(task) == 0;
  });
}

bool RunCp(const std::vector<std::string>& sources, const std::string& out) {
  std::vector<std::string> command{"cp", "--reflink=never"};
  command.insert(command.end(), sources.begin(), sources.end());
  command.push_back(out);
  return kit::RunProgram(command).exitCode == 0;
}

void BM_CpReflinkNever(benchmark::State& state) {
  const PhotoSet& photos = Photos();
  CopyIntoEmptyFolders(state, [&](const std::string& out) { return RunCp(photos.paths, out); });
}

}  // namespace

int main(int argc, char** argv) {
  // The export's texts are wxStrings and its resource folder comes from wx.
  wxInitializer wx;
  for (auto* bench : {benchmark::RegisterBenchmark("Export/Messages300k", BM_ExportMessages),
                      benchmark::RegisterBenchmark("Baseline/RapidJsonMessages300k", BM_RapidJsonAlone)}) {
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
  }
  // The sources stay in the page cache between runs: warm copies.
  for (auto* bench : {benchmark::RegisterBenchmark("Export/Photos5000", BM_ExportPhotos),
                      benchmark::RegisterBenchmark("Baseline/CpReflinkNever5000", BM_CpReflinkNever)}) {
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(5)->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
