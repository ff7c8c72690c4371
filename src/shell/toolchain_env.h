#pragma once
// Where the toolchain's shell and make live, and the path forms the tools
// print. On this host the toolchain's paths are already native: the root is
// "" (shell and make under /bin, the cross tools on the search path) unless
// the user configured a root, and a path conversion only makes a path
// absolute.
#include <string>
#include <string_view>

namespace corvane {

// The setting that holds a configured toolchain root ("" = none).
inline constexpr char kToolchainRootSection[] = "Settings";
inline constexpr char kToolchainRootKey[] = "ToolchainRoot";

// Determines the toolchain root from the configured value. "" gives the
// root "" and success. Otherwise the value must name a directory (with "/"
// separators, made absolute, without a trailing "/") holding executable
// bin/sh and bin/make, and must not hold characters that the command lines
// built on it would have to quote; if it is unusable the error #0009
// message is shown, root becomes "" and the result is false.
bool FindToolchainRoot(const std::string& configuredRoot, const std::string& supportContact,
                       std::string& root);

// Makes path absolute against directory (and removes "." and ".." parts);
// a relative path stays relative when directory is "". On failure shows a
// message, empties path, returns false.
bool ToNativePath(std::string& path, const std::string& directory);

// "/cygdrive/" + drive letter d + rest R becomes d + ":" + R; any other
// text is returned unchanged.
std::string CygdriveToNative(std::string_view text);

// root + "/bin/make -f " + makeArguments: the command the build shell runs.
std::string MakeCommand(const std::string& root, std::string_view makeArguments);

// root + "/bin/sh -c \"" + command + "\"\n": the build's command line.
std::string BuildShellCommandLine(const std::string& root, std::string_view command);

// "sh -c \" " + compilerCommand + " \" ": the dependency step's command line
// (its shell is found on the search path).
std::string DependencyCommandLine(std::string_view compilerCommand);

// Quotes one word (a file name, a define) for the command run by the build
// or dependency shell, so that the shell reads it as one word and nothing in
// it runs. Plain words come back unchanged; others are single-quoted for the
// shell and escaped for the command-line split around it.
std::string QuoteShellWord(std::string_view word);

// The error #0009 message.
std::string ToolchainNotFoundMessage(const std::string& supportContact);

}  // namespace corvane
