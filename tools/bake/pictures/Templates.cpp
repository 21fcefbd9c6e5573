/*
 * Expands a sheet's source into its drawing by walking the one and appending to the other.
 * expandChildren opens a scope for a list of siblings and passes elements to expand, which runs
 * expandOnce for each turn of a loop; that either copies the element or calls a def, and both lead
 * back to expandChildren. A Context carries the sheet, the names in reach and the chain of calls.
 * It points to scopes and contexts on the stack, so it must not outlive the call that received it.
 */
#include "tools/bake/pictures/Templates.h"

#include "tools/bake/Recipe.h"
#include "tools/bake/pictures/Rows.h"

#include <set>

namespace bake {
namespace {

constexpr std::string_view LoopPrefix = "for-";
// Calls in the sheet itself stand at depth 0, so the call that stands at depth 33 is the first to
// be refused.
constexpr int DeepestCall = 32;

/// The renderer skips what it does not know, so a misspelt element has to be caught here.
bool isDrawable(std::string_view name) {
    static const std::vector<std::string> list =
        split("svg g defs use symbol path rect circle ellipse line polyline polygon text marker pattern mask clipPath "
              "linearGradient radialGradient stop filter title desc icon picture curve cut cutout inside clip");
    static const std::set<std::string, std::less<>> names(list.begin(), list.end());
    // Filter primitives are known by their pattern: feBlend passes, feather does not.
    return names.contains(name) || (name.size() > 2 && name.starts_with("fe") && std::isupper(name[2]));
}

/// Where in the sources the expansion stands.
struct Context {
    const Sheet* sheet;              ///< Whose source is being read.
    const Scope* scope;              ///< The names in reach.
    Element call;                    ///< The call of the def being read, whose children stand in for <content/>.
    const Context* caller = nullptr; ///< Where that call stands.
    int depth = 0;

    Context with(const Scope& inner) const { return {sheet, &inner, call, caller, depth}; }
};

void expand(Element source, Element into, const Context& context);

void expandChildren(Element source, Element into, const Context& context) {
    // A <let> reaches the siblings after it and what they contain, and ends with this list. Its
    // attributes are defined in order, so a later one can use an earlier one.
    Scope scope(context.scope);
    for (const Element child : source.children()) {
        try {
            if (child.type() != pugi::node_element)
                into.append_child(pugi::node_pcdata).set_value(scope.fill(child.value()).c_str());
            else if (is(child, "let"))
                for (const auto value : child.attributes()) scope.define(value.name(), scope.fill(value.value()));
            else if (!is(child, "def"))
                expand(child, into, context.with(scope));
        } catch (const BakeError&) {
            // This already names its place, so the outer levels pass it on unchanged.
            throw;
        } catch (const Mistake& mistake) {
            // Inside a shared def the fault is most likely the call's, which reports it.
            if (context.caller && context.caller->sheet != context.sheet) throw;
            throw BakeError(context.sheet->file, join(context.sheet->placeOf(child), ": ", mistake.what()));
        }
    }
}

bool isControl(std::string_view attribute) { return attribute == "if" || attribute.starts_with(LoopPrefix); }

// The scope is a copy, so defining k here does not leak into the element's children.
void copyAttributes(Element source, Element copy, Scope scope, Element def = {}) {
    // A cut numbers its pieces later.
    if (is(source, "cut")) scope.define("k", "#");
    for (const auto attribute : source.attributes()) {
        // The def's own "name" counts too, so a name written on a call is not copied to its group.
        const bool isArgument = def.attribute(attribute.name());
        if (!isControl(attribute.name()) && !isArgument) set(copy, attribute.name(), scope.fill(attribute.value()));
    }
}

// The first sheet that knows the name wins, so the order of visible decides between defs of the
// same name.
Part findDef(std::string_view name, const Sheet& user) {
    for (const Sheet* sheet : user.visible)
        if (const auto found = sheet->defs.find(name); found != sheet->defs.end()) return {sheet, found->second};
    throw Mistake(join("<", name, "> is neither an element nor a def"));
}

void expandCall(Element call, Element into, const Context& context) {
    const Part def = findDef(call.name(), *context.sheet);
    if (context.depth > DeepestCall) throw Mistake(join("<", call.name(), "> calls itself without end"));

    // Given values are filled in with the caller's names, defaults with the parameters before them
    // as well. If a def has w='10' h='{w}', a call with w='20' gets 20 for both. The body also
    // sees the caller's names, since this scope hangs from theirs.
    Scope arguments(context.scope);
    for (const auto parameter : def.element.attributes()) {
        if (parameter.name() == std::string_view("name")) continue;
        const auto given = call.attribute(parameter.name());
        arguments.define(parameter.name(),
                         given ? context.scope->fill(given.value()) : arguments.fill(parameter.value()));
    }
    const Element group = into.append_child("g");
    copyAttributes(call, group, Scope(context.scope), def.element);
    expandChildren(def.element, group, {def.sheet, &arguments, call, &context, context.depth + 1});
}

void expandOnce(Element source, Element into, const Context& context) {
    const auto condition = source.attribute("if");
    // Tested once per turn, after the loop's names are defined, so a condition can leave out
    // single turns.
    if (condition && context.scope->evaluate(context.scope->fill(condition.value())) == 0) return;

    if (is(source, "for")) {
        expandChildren(source, into, context);
    } else if (is(source, "content")) {
        if (!context.caller) throw Mistake("<content/> belongs in a <def>");
        // The children of the call are read in the caller's context, so their placeholders mean
        // the caller's names and not the parameters of the def.
        expandChildren(context.call, into, *context.caller);
    } else if (isDrawable(source.name())) {
        const Element copy = into.append_child(source.name());
        copyAttributes(source, copy, Scope(context.scope));
        expandChildren(source, copy, context);
    } else {
        expandCall(source, into, context);
    }
}

void expand(Element source, Element into, const Context& context) {
    Columns columns;
    for (const auto attribute : source.attributes()) {
        const std::string name = attribute.name();
        // On any element for-x='1 2' loops over x; a <for> may also write x='1 2'. The lists are
        // filled in before the first turn, so they cannot use the names that the loop itself
        // defines.
        if (name.starts_with(LoopPrefix))
            columns.emplace_back(name.substr(LoopPrefix.size()), context.scope->fill(attribute.value()));
        else if (is(source, "for") && !isControl(name))
            columns.emplace_back(name, context.scope->fill(attribute.value()));
    }
    if (columns.empty()) return expandOnce(source, into, context);

    for (const Values& row : rowsOf(columns)) {
        Scope turn(context.scope);
        for (const auto& [name, value] : row) turn.define(name, value);
        expandOnce(source, into, context.with(turn));
    }
}

} // namespace

void expandTemplates(Sheet& sheet, const Scope& tables) {
    // Built-in names are tried before defs, so a def with such a name would never be called.
    for (const auto& [name, def] : sheet.defs)
        if (isDrawable(name)) throw BakeError(sheet.file, join(sheet.placeOf(def), ": <", name, "> is built in"));
    // This appends to the drawing, so a second run on the same sheet would double its content.
    expandChildren(sheet.source, sheet.drawing, {&sheet, &tables});
}

} // namespace bake
