/* A plain C client of the shared library: loads it by path, lists every backup
 * through the service record and releases everything, as a C program would. */
#define _POSIX_C_SOURCE 200809L

#include <dlfcn.h>
#include <stdio.h>

#include "kv_ib.h"

typedef DataRecoveryService* (*CreateServiceFn)(void);
typedef void (*FreeServiceFn)(DataRecoveryService*);

/* printf's %s must never see NULL. */
static const char* OrNull(const char* text) { return text != NULL ? text : "(null)"; }

/* Prints one line per backup; returns the number of wrong answers. */
static int ListBackups(const DataRecoveryService* service) {
  int failures = 0;
  BackupEntry* list = service->ScanBackups();
  for (BackupEntry* entry = list; entry != NULL; entry = entry->next) {
    printf("%s\t%s\t%s\t%s\n", OrNull(entry->deviceName), OrNull(entry->lastBackupDate),
           OrNull(entry->serialNumber), OrNull(entry->folder));
    plist_t beyond = service->QueryKind(entry, 10);
    if (beyond != NULL) {
      fprintf(stderr, "c_client: QueryKind(10) gave a result for %s\n", OrNull(entry->folder));
      plist_free(beyond);
      failures++;
    }
  }
  service->FreeBackups(list);
  return failures;
}

static int RunService(void* library) {
  CreateServiceFn create = (CreateServiceFn)dlsym(library, "CreateDataRecoveryService");
  FreeServiceFn release = (FreeServiceFn)dlsym(library, "FreeiDeviceBackupService");
  if (create == NULL || release == NULL) {
    fprintf(stderr, "c_client: missing export: %s\n", dlerror());
    return 1;
  }
  DataRecoveryService* service = create();
  if (service == NULL) {
    fprintf(stderr, "c_client: CreateDataRecoveryService gave NULL\n");
    return 1;
  }
  int failures = ListBackups(service);
  release(service);
  return failures;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW);
  if (library == NULL) {
    fprintf(stderr, "c_client: %s\n", dlerror());
    return 1;
  }
  int failures = RunService(library);
  if (fflush(stdout) != 0) failures++;
  if (dlclose(library) != 0) {
    fprintf(stderr, "c_client: %s\n", dlerror());
    failures++;
  }
  return failures == 0 ? 0 : 1;
}
