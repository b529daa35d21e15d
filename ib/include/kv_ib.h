/*
 * The backup reader's service: finds the device backups of the current user
 * and returns the data kinds of one backup as property-list arrays.
 *
 * Usable from C and C++. Ownership:
 *  - the DataRecoveryService record comes from CreateDataRecoveryService and
 *    is released with FreeiDeviceBackupService;
 *  - a BackupEntry list comes from ScanBackups and is released, with
 *    everything it holds, by FreeBackups of its first node;
 *  - a result of QueryKind belongs to the caller, who releases it with
 *    plist_free; NULL means no items.
 *
 * Threads. Any function may be called from any thread, and these may run at
 * the same time:
 *  - CreateDataRecoveryService and FreeiDeviceBackupService, each on its own
 *    record;
 *  - ScanBackups, any number at once, and with everything below;
 *  - calls into different backup lists (QueryKind on their entries,
 *    FreeBackups of them).
 * Calls into one backup list must come from one thread at a time: the
 * readers of a backup share its address book and keep what they have read,
 * and FreeBackups releases them. A result of QueryKind holds nothing of the
 * list; it may be read and freed on any thread, also after FreeBackups.
 * ScanBackups reads XDG_DATA_HOME and HOME, which must not be changed while
 * it runs.
 */
#ifndef KV_IB_H
#define KV_IB_H

#include <stdint.h>
#include <plist/plist.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KV_IB_EXPORT __attribute__((visibility("default")))

/* The library's own state behind each entry; opaque to clients. */
struct kvib_mbdb;
struct kvib_call_history;
struct kvib_contact;
struct kvib_sms;
struct kvib_note;
struct kvib_history;
struct kvib_calendar;
struct kvib_recording;
struct kvib_photo;

/* One backup folder. Clients read only the three texts and next. */
typedef struct BackupEntry {
  char* deviceName;     /* UTF-8; NULL when Info.plist gives none */
  char* lastBackupDate; /* "YYYY-MM-DD hh:mm:ss" local time; NULL without Info.plist */
  char* serialNumber;   /* UTF-8; NULL when Info.plist gives none */
  char* folder;         /* UTF-8 path of the backup folder, ending with '/' */
  struct kvib_mbdb* mbdb;
  struct kvib_call_history* callHistory;
  struct kvib_contact* contact;
  struct kvib_sms* sms;
  struct kvib_note* note;
  struct kvib_history* history;
  struct kvib_calendar* calendar;
  struct kvib_recording* recording;
  struct kvib_photo* photo;
  struct BackupEntry* next;
} BackupEntry;

/* The data kinds; one numbering for QueryKind and every client. */
typedef uint32_t KindCode;
enum {
  KindCallHistory = 0,
  KindContact = 1,
  KindSms = 2,
  KindNote = 3,
  KindSafari = 4,
  KindCalendar = 5,
  KindReminder = 6,
  KindVoiceMemo = 7,
  KindCameraRoll = 8,
  KindPhotoStream = 9
};

typedef struct DataRecoveryService {
  /* A new list of every backup, or NULL when there is none. */
  BackupEntry* (*ScanBackups)(void);
  /* Releases the list from the given node to its end. */
  void (*FreeBackups)(BackupEntry* list);
  /* A new plist array of one kind of the entry's backup, or NULL. */
  plist_t (*QueryKind)(BackupEntry* entry, KindCode code);
} DataRecoveryService;

KV_IB_EXPORT DataRecoveryService* CreateDataRecoveryService(void);
KV_IB_EXPORT void FreeiDeviceBackupService(DataRecoveryService* service);

#ifdef __cplusplus
}
#endif

#endif /* KV_IB_H */
