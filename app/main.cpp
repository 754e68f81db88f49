/*
 * Launches the game if parsing gave options, else returns the parser's code.
 */
#include "app/CommandLine.h"
#include "app/Launcher.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  return app::Launch(*parsed.options);
}
