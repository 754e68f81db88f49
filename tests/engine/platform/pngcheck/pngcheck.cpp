// skyramp_pngcheck FILE [--size WxH] [--min-colours N] [--pixel X,Y,RRGGBB[,TOLERANCE]]...
//
// Checks a screenshot: its size, that it holds at least N distinct colours (so it is not one
// flat colour), and that each pixel (X right, Y down from the top-left corner, as the PNG stores
// it) is within TOLERANCE (default 8) of the hex colour on every channel. Prints one line per
// failed check and exits 1; a bad argument or an unreadable file exits 2.

#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One `--pixel` request. Channels are kept as ints so that differences can go negative without
// wrapping.
struct PixelCheck {
  int x = 0, y = 0;
  int rgb[3] = {0, 0, 0};
  int tolerance = 8;
};

// Returns the exit code along with printing, so `main` can report and leave in one statement. An
// image that cannot be loaded uses it as well.
int BadArgument(const std::string& message) {
  std::fprintf(stderr, "skyramp_pngcheck: %s\n", message.c_str());
  return 2;
}

// Returns false if the text does not fit, in which case `check` may be partly filled and must be
// discarded. For example, `10,20,ff8000` yields three fields, the colour 255, 128, 0 and the
// default tolerance.
bool ParsePixel(const std::string& text, PixelCheck& check) {
  // Six digits and the terminator; the width in `%6[...]` keeps `sscanf` within it.
  char hex[7] = {};
  int tolerance = 8;
  const int fields =
      std::sscanf(text.c_str(), "%d,%d,%6[0-9a-fA-F],%d", &check.x, &check.y, hex, &tolerance);
  // The scan also accepts fewer than six digits, so the length is checked separately: `fff` is
  // refused, not read as a short form.
  if (fields < 3 || std::string(hex).size() != 6 || tolerance < 0) return false;
  const long value = std::strtol(hex, nullptr, 16);
  check.rgb[0] = static_cast<int>((value >> 16) & 0xff);
  check.rgb[1] = static_cast<int>((value >> 8) & 0xff);
  check.rgb[2] = static_cast<int>(value & 0xff);
  check.tolerance = fields == 4 ? tolerance : 8;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return BadArgument("usage: skyramp_pngcheck FILE [--size WxH] ...");
  const std::string file = argv[1];
  // Negative means no size was asked for; likewise a `minColours` of 0 skips the colour count.
  int wantWidth = -1, wantHeight = -1;
  long minColours = 0;
  std::vector<PixelCheck> pixels;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    // Each option takes a value, so this is tested before the option's name is looked at. It also
    // keeps the `++i` below inside `argv`.
    if (i + 1 >= argc) return BadArgument(option + " needs a value");
    const std::string value = argv[++i];
    if (option == "--size") {
      if (std::sscanf(value.c_str(), "%dx%d", &wantWidth, &wantHeight) != 2) {
        return BadArgument("--size " + value + ": expected WxH");
      }
    } else if (option == "--min-colours") {
      minColours = std::strtol(value.c_str(), nullptr, 10);
    } else if (option == "--pixel") {
      PixelCheck check;
      if (!ParsePixel(value, check))
        return BadArgument("--pixel " + value + ": expected X,Y,RRGGBB[,TOL]");
      pixels.push_back(check);
    } else {
      return BadArgument("unknown option " + option);
    }
  }

  int width = 0, height = 0, channels = 0;
  // The final 3 makes stb_image deliver RGB whatever the file holds, so a pixel is three bytes
  // below. `channels` receives the file's own count and says nothing about this buffer.
  std::unique_ptr<unsigned char, void (*)(void*)> data(
      stbi_load(file.c_str(), &width, &height, &channels, 3), stbi_image_free);
  if (!data) return BadArgument(file + ": " + stbi_failure_reason());

  int failures = 0;
  // Counts instead of exiting, so one run reports all the failed checks.
  const auto fail = [&](const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), message.c_str());
    ++failures;
  };
  if (wantWidth >= 0 && (width != wantWidth || height != wantHeight)) {
    fail("size " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
         std::to_string(wantWidth) + "x" + std::to_string(wantHeight));
  }
  if (minColours > 0) {
    std::set<unsigned> colours;
    const unsigned char* p = data.get();
    for (long i = 0; i < static_cast<long>(width) * height; ++i, p += 3) {
      // Packs a pixel into one number, so the set's size is the count of distinct colours.
      colours.insert(static_cast<unsigned>(p[0] << 16 | p[1] << 8 | p[2]));
    }
    if (static_cast<long>(colours.size()) < minColours) {
      fail(std::to_string(colours.size()) + " distinct colours, expected at least " +
           std::to_string(minColours));
    }
  }
  for (const PixelCheck& check : pixels) {
    // A position outside the image is a failed check, and skipping the rest keeps the read below
    // inside the buffer.
    if (check.x < 0 || check.y < 0 || check.x >= width || check.y >= height) {
      fail("pixel " + std::to_string(check.x) + "," + std::to_string(check.y) + " is outside");
      continue;
    }
    // Rows follow each other without padding: in an image 640 wide, x 10 and y 2 give (2 * 640 +
    // 10) * 3 = 3870.
    const unsigned char* p = data.get() + (static_cast<long>(check.y) * width + check.x) * 3;
    bool close = true;
    // Each channel must be within the tolerance by itself. With 8, an expected 128 accepts 120 to
    // 136.
    for (int c = 0; c < 3; ++c) close = close && std::abs(p[c] - check.rgb[c]) <= check.tolerance;
    if (!close) {
      char found[64];
      std::snprintf(found, sizeof found, "%02x%02x%02x, expected %02x%02x%02x", p[0], p[1], p[2],
                    check.rgb[0], check.rgb[1], check.rgb[2]);
      fail("pixel " + std::to_string(check.x) + "," + std::to_string(check.y) + " is " + found);
    }
  }
  return failures == 0 ? 0 : 1;
}
