#pragma once

#include <QString>
#include <optional>

// A program of the Swift toolchain the grader compiles with (sourcekit-lsp, swift-format),
// found the way the grader finds the compiler's frontend: beside the compiler, or where a
// wrapper compiler's toolchain says it is.
struct ToolchainProgram {
    QString path;
    QString toolchain; // the folder holding bin and lib, which the sandbox lets it read

    friend bool operator==(const ToolchainProgram&, const ToolchainProgram&) = default;
};

// Blocks: the compiler may be asked where its toolchain is. Nothing when there is none, and
// then the reason, one clause for "Editor help is off: ...", in failure.
std::optional<ToolchainProgram> toolchainProgram(const QString& name, QString& failure);
