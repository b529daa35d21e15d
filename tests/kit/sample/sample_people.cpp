// The sample's people: an address book of made-up persons with numbers of the
// fictional 555-01xx block, the calls with them, and their conversations.
#include <optional>
#include <string>
#include <vector>

#include "kit/call_db.h"
#include "kit/contact_db.h"
#include "kit/sms_db.h"
#include "sample_parts.h"

namespace kit::sample {

namespace {

struct Person {
  const char* first;
  const char* last;
  const char* mobile;  // with dashes, as typed into the address book
  const char* email;
  const char* organization = nullptr;
  const char* home = nullptr;
  const char* nickname = nullptr;
  const char* birthday = nullptr;
};

const Person kPersons[] = {
    {"Priya", "Raman", "415-555-0110", "priya.raman@example.com", "Northwind Labs", nullptr, nullptr, "1986-03-14"},
    {"Tomas", "Lindgren", "415-555-0111", "tomas@example.org", nullptr, "415-555-0150", "Tom"},
    {"Aiko", "Matsuda", "415-555-0112", "aiko.matsuda@example.com", "Harbor Dental"},
    {"Daniel", "Okoro", "415-555-0113", "dan.okoro@example.org", nullptr, nullptr, "Danny", "1979-11-02"},
    {"Lucia", "Ferreira", "415-555-0114", "lucia@example.com", "Ferreira Design"},
    {"Mark", "Whitfield", "415-555-0115", "mark.whitfield@example.org"},
    {"Sofia", "Novak", "415-555-0116", "sofia.novak@example.com", nullptr, "510-555-0151"},
    {"Hamid", "Karimi", "415-555-0117", "hamid.k@example.org", "City Cycles"},
    {"Elsa", "Berg", "415-555-0118", "elsa.berg@example.com", nullptr, nullptr, nullptr, "1990-07-21"},
    {"Jun", "Park", "415-555-0119", "jun.park@example.org", "Park & Sons Grocery"},
    {"Grace", "Adeyemi", "415-555-0120", "grace@example.com"},
    {"Oliver", "Brandt", "415-555-0121", "oliver.brandt@example.org", nullptr, "510-555-0152", "Olli"},
    {"Mei", "Chen", "415-555-0122", "mei.chen@example.com", "Bayview Clinic"},
    {"Rafael", "Duarte", "415-555-0123", "rafa@example.org", nullptr, nullptr, "Rafa"},
    {"Nora", "Quinlan", "415-555-0124", "nora.quinlan@example.com"},
    {"Viktor", "Salo", "415-555-0125", "viktor.salo@example.org", "Salo Plumbing"},
    {"Amara", "Osei", "415-555-0126", "amara.osei@example.com", nullptr, nullptr, nullptr, "1988-01-30"},
    {"Felix", "Hartmann", "415-555-0127", "felix@example.org"},
    {"Isabel", "Moreno", "415-555-0128", "isabel.moreno@example.com", "Moreno Law"},
    {"Kenji", "Watanabe", "415-555-0129", "kenji.w@example.org"},
    {"Leah", "Goldberg", "415-555-0130", "leah.goldberg@example.com", nullptr, "510-555-0153"},
    {"Samuel", "Achebe", "415-555-0131", "sam.achebe@example.org", nullptr, nullptr, "Sam"},
    {"Ingrid", "Holm", "415-555-0132", "ingrid.holm@example.com", "Holm Bakery"},
    {"Carlos", "Vega", "415-555-0133", "carlos.vega@example.org"},
};
constexpr int kPersonCount = sizeof kPersons / sizeof kPersons[0];

// How the call log and the messages write a number: without dashes.
std::string Digits(const char* number) {
  std::string digits;
  for (const char* c = number; *c != '\0'; ++c) {
    if (*c != '-') digits += *c;
  }
  return digits;
}

std::optional<std::string> Text(const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; }

void AddContacts(Backup& backup, SampleCounts& counts) {
  ContactDb db;
  for (int p = 0; p < kPersonCount; ++p) {
    const Person& person = kPersons[p];
    ContactPerson row;
    row.first = person.first;
    row.last = person.last;
    row.organization = Text(person.organization);
    row.nickname = Text(person.nickname);
    row.birthday = Text(person.birthday);
    row.creationDate = std::to_string(AppleTime(2012, 1 + p % 12, 3 + p, 10, 5 * p));
    const int64_t id = db.AddPerson(row);
    db.AddValue(id, "_$!<Mobile>!$_", person.mobile);
    if (person.home != nullptr) db.AddValue(id, "_$!<Home>!$_", person.home);
    db.AddValue(id, "_$!<Home>!$_", person.email, kEmailProperty);
  }
  db.AddTo(backup);
  counts.contacts = kPersonCount;
}

// Forty calls over 2012-2014, most with persons of the address book, some
// with numbers it does not know.
void AddCalls(Backup& backup, SampleCounts& counts) {
  constexpr int kCalls = 40;
  CallDb db;
  for (int c = 0; c < kCalls; ++c) {
    CallRow call;
    call.address = c % 6 == 5 ? "7185550187" : Digits(kPersons[c * 7 % kPersonCount].mobile);
    call.date = UnixTime(2012, 1, 5, 9, 0) + int64_t(c) * 27 * 86400 + (c % 9) * 3600;
    call.duration = c % 8 == 7 ? 0 : 30 + (c * 97) % 1500;
    call.flags = c % 3 == 0 ? kOutgoingCall : kIncomingCall;
    db.AddCall(call);
  }
  db.AddTo(backup);
  counts.calls = kCalls;
}

struct Line {
  bool fromMe;
  const char* text;
};

struct Conversation {
  int person;
  int64_t start;  // Apple seconds
  std::vector<Line> lines;
};

// Who said what: `true` for the owner of the phone.
std::vector<Conversation> Conversations() {
  return {
      {0,
       AppleTime(2012, 4, 6, 18, 2),
       {{false, "Are we still on for dinner tonight?"},
        {true, "Yes! 7:30 at the usual place?"},
        {false, "Perfect, see you there"},
        {true, "Running 10 minutes late, sorry"},
        {false, "No worries, I got us a table by the window"}}},
      {1,
       AppleTime(2012, 9, 22, 9, 40),
       {{true, "Can you pick up the keys from the office?"},
        {false, "Sure, after lunch"},
        {false, "Got them. Leaving them with the neighbour"},
        {true, "Thank you!"}}},
      {3,
       AppleTime(2013, 1, 12, 20, 15),
       {{false, "Happy new year, a bit late :)"},
        {true, "Happy new year Danny!"},
        {false, "Game on Saturday?"},
        {true, "Count me in"},
        {false, "Bring the blue jersey"},
        {true, "Will do"}}},
      {4,
       AppleTime(2013, 6, 3, 11, 0),
       {{false, "The new logo drafts are in your inbox"},
        {true, "Love the second one"},
        {false, "Great, I'll refine it this week"}}},
      {8,
       AppleTime(2013, 7, 21, 8, 30),
       {{true, "Happy birthday Elsa!"},
        {false, "Thank you so much!"},
        {false, "Cake at my place at 4 if you're around"},
        {true, "I'll be there"}}},
      {13,
       AppleTime(2014, 2, 14, 13, 5),
       {{false, "Did you book the flights?"},
        {true, "Yes, we leave on the 3rd at 6am"},
        {false, "Ouch, early"},
        {true, "Coffee on me"},
        {false, "Deal"}}},
      {20,
       AppleTime(2014, 8, 30, 17, 45),
       {{true, "Is the offer for the bike still open?"},
        {false, "It is, come by tomorrow"},
        {true, "Great, around noon?"},
        {false, "Noon works"}}},
  };
}

// One conversation with one other person: a chat, the person's handle and the lines.
void AddConversation(SmsDb& db, const Conversation& conversation, SampleCounts& counts) {
  const std::string number = Digits(kPersons[conversation.person].mobile);
  const auto [chatId, handleId] = db.AddDirectChat(number);
  int64_t date = conversation.start;
  for (const Line& line : conversation.lines) {
    SmsMessage message;
    message.text = line.text;
    message.handleId = handleId;
    message.date = double(date);
    message.isFromMe = line.fromMe ? 1 : 0;
    db.AddMessage(chatId, message);
    date += 95 + 40 * int64_t(line.text[0] % 7);
    ++counts.messages;
  }
  ++counts.conversations;
}

// A group chat over iMessage: the others' messages carry their handles, the
// owner's own carry none, as devices store them.
void AddGroupChat(SmsDb& db, SampleCounts& counts) {
  SmsChat chat;
  chat.chatIdentifier = "chat684201337";
  chat.serviceName = "iMessage";
  const int64_t chatId = db.AddChat(chat);
  std::vector<int64_t> handles;
  for (int p : {10, 17}) {
    SmsHandle handle;
    handle.id = kPersons[p].email;
    handle.service = "iMessage";
    handle.country = std::nullopt;
    handles.push_back(db.AddHandle(handle));
    db.JoinHandle(chatId, handles.back());
  }
  const Line lines[] = {{false, "Picnic on Sunday, who's in?"}, {true, "Me! I'll bring lemonade"},
                        {false, "I can do sandwiches"}, {true, "Golden Gate park at noon?"}};
  int64_t date = AppleTime(2013, 5, 17, 16, 20);
  for (size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i) {
    SmsMessage message;
    message.text = lines[i].text;
    message.handleId = lines[i].fromMe ? 0 : handles[i % 2];
    message.date = double(date += 300);
    message.isFromMe = lines[i].fromMe ? 1 : 0;
    message.service = "iMessage";
    db.AddMessage(chatId, message);
    ++counts.messages;
  }
  ++counts.conversations;
}

void AddMessages(Backup& backup, SampleCounts& counts) {
  SmsDb db;
  for (const Conversation& conversation : Conversations()) AddConversation(db, conversation, counts);
  AddGroupChat(db, counts);
  db.AddTo(backup);
}

}  // namespace

void AddPeople(Backup& backup, SampleCounts& counts) {
  AddContacts(backup, counts);
  AddCalls(backup, counts);
  AddMessages(backup, counts);
}

}  // namespace kit::sample
