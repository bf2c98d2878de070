#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/pipeline/job.hpp"
#include "platform/files/temporary_folder.hpp"

/// Speaks lines with the synthesisers that are installed, and makes voice files of them.
namespace wf::bake::voice {

/// Who speaks a language. Thai has no synthesiser here that reads it right, so it has none.
struct Speaker {
  enum class Program { festival, espeak } program;
  std::string voice;  ///< the synthesiser's name for the voice
};
std::optional<Speaker> speaker_of(const std::string& language);

/// The installed programs and data that the voices come from, so that a new version makes them again.
std::vector<Path> synthesiser_files();

/// A place to speak in: a copy of the synthesiser's data that holds our own voice variant, made once for a bake.
class Booth {
 public:
  /// `variant` is the text of the espeak-ng voice variant that every language but English is spoken with.
  explicit Booth(const std::string& variant);

  /// The Ogg Opus bytes of each line, in the given order, the same each time. Lines of one language are spoken
  /// together, which is quicker for a synthesiser that starts slowly. Throws at a fault.
  std::vector<std::string> speak(const Speaker& speaker, const std::vector<std::string>& lines) const;

 private:
  TemporaryFolder folder_;
};

inline constexpr double silence_before = 0.15;  // seconds
inline constexpr double silence_after = 0.35;
inline constexpr double voice_loudness = -20;  // dBFS, the root mean square of a whole file
inline constexpr double voice_ceiling = -2;    // dBFS, which no peak reaches once decoded

}  // namespace wf::bake::voice
