// The program's entry: the environment that GTK reads, set before it starts,
// then wxWidgets with the application object.
#include <wx/init.h>

#include "window/main_app.h"

wxIMPLEMENT_APP_NO_MAIN(app::MainApp);

int main(int argc, char** argv) {
  app::MainApp::PrepareEnvironment();
  return wxEntry(argc, argv);
}
