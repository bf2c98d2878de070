/*
 * Flattens a drawing and the files it refers to into one tree. Each file is parsed once and kept
 * unchanged, while `expand` works on copies: it puts a copied piece in place of each `use`, writes
 * out repeats, and gathers the gradients and clips that are referred to in a shared table under
 * new ids. References are resolved against the file that a node came from, so a copied piece still
 * finds its own neighbours.
 */
#include "bake/svg/assembly.hpp"

#include <fmt/format.h>

#include <set>

namespace wf::bake {
namespace {

constexpr int deepest_use = 24;

bool is_definition(const Node& node) {
  static const std::set<std::string> tags{"linearGradient", "radialGradient", "pattern", "clipPath",
                                          "mask",           "filter",         "marker"};
  return tags.contains(node.tag);
}

bool is_remark(const Node& node) { return node.tag == "title" || node.tag == "desc" || node.tag == "metadata"; }

void rename_all(Node& top, const std::string& prefix, const std::string& suffix) {
  top.each([&](Node& node) {
    if (node.has("id")) node.set("id", prefix + node.get("id") + suffix);
  });
}

class Assembler {
 public:
  explicit Assembler(Job& job) : job_(job) {}

  Assembly run(const Path& file) {
    result_.root = load(file).root;
    expand(result_.root, 0);
    // The drawing is loaded first, so its styles stand at the front until here. A stable partition
    // keeps the order within both groups.
    std::stable_partition(result_.styles.begin(), result_.styles.end(),
                          [&](const Node& style) { return *style.file != file; });
    return std::move(result_);
  }

 private:
  struct File {
    Node root;
    std::size_t number = 0;
    std::map<std::string, const Node*> by_id;
  };
  struct Target {
    const Node& node;
    const File& file;
  };

  const File& load(const Path& path) {
    const auto [entry, is_new] = files_.try_emplace(path);
    File& file = entry->second;
    if (!is_new) return file;
    file.root = parse_svg(path, job_.read(path));
    file.number = files_.size();
    // The index points into the root, which works because map entries stay where they are and the
    // root isn't changed after this. Of two equal ids, `emplace` keeps the first.
    std::as_const(file.root).each([&](const Node& node) {
      if (node.has("id")) file.by_id.emplace(node.get("id"), &node);
      if (node.tag == "style") result_.styles.push_back(node);
    });
    return file;
  }

  Target find(const Node& user, const std::string& reference) {
    const auto mark = reference.find('#');
    const Path path = resolve_reference(*user.file, reference.substr(0, mark));
    if (!files_.contains(path) && !job_.exists(path)) user.fail("there is no file " + path.string());
    const File& file = load(path);
    if (mark == reference.npos) return {file.root, file};
    const auto found = file.by_id.find(reference.substr(mark + 1));
    if (found == file.by_id.end()) user.fail(fmt::format("nothing has the id of \"{}\"", reference));
    return {*found->second, file};
  }

  /// Brings a definition along and gives its new id.
  std::string define(const Node& user, const std::string& reference) {
    const Target target = find(user, reference);
    if (!is_definition(target.node)) user.fail(fmt::format("\"{}\" is no gradient, clip path or the like", reference));
    std::string id = fmt::format("f{}-{}", target.file.number, target.node.get("id"));
    // Entered before it is expanded, so definitions that refer to each other in a circle end here
    // instead of recursing for ever. An id of "sky" in the first file becomes "f1-sky".
    if (const auto [entry, is_new] = result_.definitions.try_emplace(id, target.node); is_new) {
      entry->second.set("id", id);
      expand(entry->second, 0);
    }
    return id;
  }

  void expand(Node& node, int depth) {
    for (auto& [name, value] : node.attributes) {
      if (value.starts_with("url(")) {
        value = fmt::format("url(#{})", define(node, value.substr(4, value.find(')') - 4)));
      } else if (name == "href" && is_definition(node)) {
        value = '#' + define(node, value);
      }
    }
    if (node.tag == "use") return inline_piece(node, depth);

    std::vector<Node> children = std::exchange(node.children, {});
    for (Node& child : children) {
      // Definitions reach the result through `define`, if something refers to them, and styles
      // were gathered by `load`, so both leave the tree.
      if (is_definition(child) || is_remark(child) || child.tag == "style") continue;
      expand(child, depth);
      if (child.has("data-repeat")) {
        add_repeats(node, std::move(child));
      } else {
        node.children.push_back(std::move(child));
      }
    }
  }

  static void add_repeats(Node& parent, Node original) {
    const auto values = original.numbers("data-repeat");
    if (values.size() < 3 || values.size() > 4 || values[0] < 1)
      original.fail("data-repeat is \"count dx dy [degrees]\"");
    original.take("data-repeat");
    const double turn = values.size() == 4 ? values[3] : 0;
    for (int index = 0; index < int(values[0]); ++index) {
      Node& copy = parent.children.emplace_back(original);
      // For "3 10 0 15" the copies move by 0, 10 and 20 and turn by 0, 15 and 30 degrees. The step
      // stands to the left of the original's own transform, so it acts in the parent's
      // coordinates.
      const Matrix step = Matrix::moving(Point{values[1], values[2]} * index) * Matrix::turning(-turn * index);
      copy.set("transform", to_text(step * original.transform()));
      rename_all(copy, "", fmt::format("_{}", index + 1));
    }
  }

  /// Turns a `use` into a group around a copy of its piece.
  void inline_piece(Node& use, int depth) {
    // Depth counts nested uses, so a circle of them ends in this error rather than a stack
    // overflow.
    if (depth > deepest_use) use.fail("this piece uses itself");
    Node piece = find(use, use.take("href")).node;
    if (piece.tag == "svg" || piece.tag == "symbol") piece.tag = "g";
    piece.take("data-repeat");
    expand(piece, depth + 1);
    piece.each([](Node& node) { node.take("data-export"); });

    if (use.has("id")) {
      // A `use` named "left" turns "hand" into "left_hand", so copies under different names keep
      // distinct ids. References to definitions were already resolved by `expand`.
      rename_all(piece, use.get("id") + '_', "");
      // A piece that is itself a bone or a slot takes the name and the role that the `use` gives it.
      const auto is_named_part = [](const Node& node) { return node.has("data-pivot") || node.has("data-slot"); };
      if (is_named_part(piece) && !is_named_part(use)) {
        for (const char* name : {"id", "data-hidden", "data-parent", "data-behind"}) {
          if (use.has(name)) piece.set(name, use.take(name));
        }
      }
    }
    // The shift by x and y applies before the transform of the `use` itself, as SVG has it.
    use.set("transform", to_text(use.transform() * Matrix::moving({use.number("x"), use.number("y")})));
    for (const char* name : {"x", "y", "width", "height"}) use.take(name);
    use.tag = "g";
    use.children.clear();
    use.children.push_back(std::move(piece));
  }

  Job& job_;
  std::map<Path, File> files_;
  Assembly result_;
};

}  // namespace

Assembly assemble(Job& job, const Path& file) { return Assembler(job).run(file); }

std::string_view referenced_id(std::string_view value) {
  constexpr std::string_view opening = "url(#";
  // Drops the closing bracket by position, so the value must end with it. The view points into the
  // text behind `value` and lasts no longer.
  return value.starts_with(opening) ? value.substr(opening.size(), value.size() - opening.size() - 1) : "";
}

}  // namespace wf::bake
