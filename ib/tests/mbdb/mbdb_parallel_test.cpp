// Building records on several threads gives the same list as one thread.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kit/backup_kit.h"
#include "mbdb/manifest_parser.h"
#include "mbdb/mbdb.h"

namespace kvib {
namespace {

struct OwnedRecords {
  MbdbRecords list;
  ~OwnedRecords() { FreeRecords(list); }
};

void ExpectSameRecord(const Mbdb::MBFileRecord& a, const Mbdb::MBFileRecord& b) {
  EXPECT_EQ(a.fileName, b.fileName);
  EXPECT_EQ(a.domain, b.domain);
  EXPECT_EQ(a.path, b.path);
  EXPECT_EQ(a.linkTarget, b.linkTarget);
  EXPECT_EQ(a.dataHash, b.dataHash);
  EXPECT_EQ(a.encryptionKey, b.encryptionKey);
  EXPECT_EQ(0, memcmp(a.fixedBlock, b.fixedBlock, sizeof a.fixedBlock));
  EXPECT_EQ(a.mode, b.mode);
  EXPECT_EQ(a.inodeHigh, b.inodeHigh);
  EXPECT_EQ(a.inodeLow, b.inodeLow);
  EXPECT_EQ(a.userId, b.userId);
  EXPECT_EQ(a.groupId, b.groupId);
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.flag, b.flag);
  ASSERT_EQ(a.propertyCount, b.propertyCount);
  for (size_t i = 0; i < a.propertyCount; ++i) {
    EXPECT_EQ(a.properties[i].name, b.properties[i].name);
    EXPECT_EQ(a.properties[i].value, b.properties[i].value);
  }
}

TEST(MbdbParallel, ThreadsGiveTheRecordsOfOneThreadInOrder) {
  const auto source = kit::RealisticRecords(50000, 7);
  // A last record cut short must be dropped by whichever thread gets it.
  std::string bytes = kit::EncodeManifest(source);
  bytes.resize(bytes.size() - 3);
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());

  OwnedRecords single;
  ASSERT_TRUE(ParseManifest(data, bytes.size(), 1, single.list));
  ASSERT_EQ(single.list.size(), source.size() - 1);
  for (size_t i = 0; i < single.list.size(); ++i) {
    ASSERT_EQ(single.list[i]->fileName, kit::HashedName(source[i].domain, source[i].path)) << i;
  }

  for (unsigned workers : {3u, 8u}) {
    OwnedRecords parallel;
    ASSERT_TRUE(ParseManifest(data, bytes.size(), workers, parallel.list));
    ASSERT_EQ(parallel.list.size(), single.list.size()) << workers;
    for (size_t i = 0; i < single.list.size(); ++i) {
      SCOPED_TRACE(testing::Message() << workers << " workers, record " << i);
      ExpectSameRecord(*parallel.list[i], *single.list[i]);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace kvib
