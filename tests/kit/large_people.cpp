// The large backup's people: the address book, a call log and conversations
// whose numbers mostly belong to its persons, so that names are looked up.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "kit/call_db.h"
#include "kit/contact_db.h"
#include "kit/sms_db.h"
#include "large_parts.h"

namespace kit::large {

namespace {

const char* const kFirstNames[] = {"Ann",  "Ben",   "Carla", "Dev",   "Elena", "Farid", "Grace", "Hugo", "Ines",
                                   "Jonas", "Keiko", "Liam",  "Mara",  "Nils",  "Olga",  "Pavel", "Rosa", "Sami",
                                   "Tara", "Umar",  "Vera",  "Wen",   "Yusuf", "Zoe"};
const char* const kLastNames[] = {"Abbott", "Brandt",  "Castillo", "Dorsey", "Eklund", "Fischer", "Garner",
                                  "Holm",   "Ibarra",  "Jensen",   "Kowal",  "Lindqvist", "Moreau", "Nakamura",
                                  "Okafor", "Petrov",  "Rinaldi",  "Sato",   "Tran",   "Ulrich",  "Varga",
                                  "Weber",  "Yilmaz",  "Zeller"};
const char* const kPhrases[] = {"On my way",        "See you at eight", "Can you call me back?", "Thanks!",
                                "Running late, sorry", "Sounds good",   "Did you get the tickets?", "Happy birthday!",
                                "Where are you?",   "Lunch tomorrow?",  "Just landed",           "Ok"};

// The numbers of person k: 100 per area code in the fictional 555-01xx
// block, the mobiles from area 201 on and the home numbers from 401 on. The
// address book keeps them with dashes; the call log and the messages
// without, which is how the reader's dash removal lets them meet.
std::string Number(unsigned firstArea, size_t k, bool dashes) {
  char text[32];
  std::snprintf(text, sizeof text, dashes ? "%03u-555-01%02u" : "%03u55501%02u", firstArea + unsigned(k / 100),
                unsigned(k % 100));
  return text;
}

std::string Mobile(size_t k, bool dashes) { return Number(201, k, dashes); }
std::string Home(size_t k, bool dashes) { return Number(401, k, dashes); }
// A number that no person holds.
std::string Stranger(Engine& engine) { return Number(601, Below(engine, 9900), false); }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

ContactPerson MakePerson(Engine& engine, size_t k, const char* first, const char* last) {
  ContactPerson person;
  person.first = first;
  person.last = last;
  if (Below(engine, 5) == 0) person.middle = std::string(1, static_cast<char>('A' + Below(engine, 26)));
  if (Below(engine, 3) == 0) {
    person.organization = std::string(Pick(engine, kLastNames)) + " & Co";
    person.jobTitle = "Engineer";
  }
  if (Below(engine, 10) == 0) person.note = "Met at the conference in " + std::to_string(2005 + k % 8);
  if (Below(engine, 4) == 0) person.birthday = std::to_string(1950 + k % 50) + "-06-15T12:00:00Z";
  person.creationDate = std::to_string(kFirstAppleSecond + int64_t(Below(engine, uint32_t(kThreeYears))));
  return person;
}

void AddContacts(Backup& backup, const LargeBackupSizes& sizes) {
  Engine engine(1);
  ContactDb db;
  for (size_t k = 0; k < sizes.contacts; ++k) {
    const char* first = Pick(engine, kFirstNames);
    const char* last = Pick(engine, kLastNames);
    const int64_t id = db.AddPerson(MakePerson(engine, k, first, last));
    db.AddValue(id, "_$!<Mobile>!$_", Mobile(k, true));
    db.AddValue(id, "_$!<Home>!$_", Home(k, true));
    const char* site = k % 2 == 0 ? "example.com" : "example.org";
    db.AddValue(id, "_$!<Work>!$_", Lower(first) + "." + Lower(last) + std::to_string(k) + "@" + site,
                kEmailProperty);
  }
  db.AddTo(backup);
}

void AddCalls(Backup& backup, const LargeBackupSizes& sizes) {
  Engine engine(2);
  CallDb db;
  for (size_t i = 0; i < sizes.calls; ++i) {
    CallRow call;
    const bool known = sizes.contacts > 0 && Below(engine, 100) < 85;
    call.address = known ? Mobile(Below(engine, uint32_t(sizes.contacts)), false) : Stranger(engine);
    call.date = kAppleEpochOffset + SpreadTime(i, sizes.calls);
    call.duration = Below(engine, 1800);
    const uint32_t kind = Below(engine, 20);
    call.flags = kind == 0 ? 0 : kind % 2 == 0 ? kIncomingCall : kOutgoingCall;
    call.name = std::nullopt;
    db.AddCall(call);
  }
  db.AddTo(backup);
}

void AddMessages(Backup& backup, const LargeBackupSizes& sizes) {
  Engine engine(3);
  SmsDb db;
  std::vector<int64_t> chats;
  std::vector<int64_t> handles;
  for (size_t c = 0; c < sizes.conversations; ++c) {
    const std::string number = sizes.contacts > 0 ? Mobile(c % sizes.contacts, false) : Stranger(engine);
    const SmsDirectChat direct = db.AddDirectChat(number);
    chats.push_back(direct.chatId);
    handles.push_back(direct.handleId);
  }
  // Messages in time order, the conversations taking turns, as a device stores them.
  for (size_t n = 0; n < sizes.messages && !chats.empty(); ++n) {
    const size_t c = n % sizes.conversations;
    SmsMessage message;
    message.text = Pick(engine, kPhrases);
    message.handleId = handles[c];
    message.date = double(SpreadTime(n, sizes.messages));
    message.isFromMe = Below(engine, 2);
    db.AddMessage(chats[c], message);
  }
  db.AddTo(backup);
}

}  // namespace

void AddPeople(Backup& backup, const LargeBackupSizes& sizes, Filler& filler) {
  AddContacts(backup, sizes);
  filler.Top(backup);
  AddCalls(backup, sizes);
  filler.Top(backup);
  AddMessages(backup, sizes);
  filler.Top(backup);
}

}  // namespace kit::large

namespace kit {

std::vector<std::string> LargeMessagePhrases() { return {std::begin(large::kPhrases), std::end(large::kPhrases)}; }

}  // namespace kit
