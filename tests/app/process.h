#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "runtime/files.h"
#include "runtime/text.h"
#include "tests/support/temporary_folder.h"

namespace keldra {

struct Outcome {
  /// The exit status, or the negated signal that ended the process.
  int status = 0;
  std::string out{};
  std::string err{};
};

/// The built program, running, with a pipe for its input.
class Process : Pinned {
 public:
  explicit Process(Strings arguments) {
    // A program that refuses to start never reads its input.
    std::signal(SIGPIPE, SIG_IGN);
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) fail("Cannot make a pipe");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err_path_.c_str(), O_WRONLY | O_CREAT, 0600);

    // It is built beside the test programs.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename("keldra"));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&id_, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(input[0]);
    close(output[1]);
    if (error != 0) fail("Cannot start {}", arguments[0]);
    input_ = input[1];
    output_ = output[0];
  }

  ~Process() {
    if (id_ != 0) end_with(SIGKILL);
  }

  /// Returns when the program has carried out these lines.
  void carry_out(std::string_view lines) {
    type(concat(lines, "\necho ready\n"));
    while (!out_.ends_with("ready\n") && read_more()) {
    }
    out_.clear();
  }

  /// Types these lines, and ends the input.
  Outcome finish(std::string_view lines = "") {
    type(lines);
    close(std::exchange(input_, -1));
    return wait();
  }

  Outcome end_with(int signal) {
    kill(id_, signal);
    return wait();
  }

 private:
  void type(std::string_view text) const { std::ignore = write(input_, text.data(), text.size()); }

  bool read_more() {
    std::array<char, 4096> bytes{};
    const ssize_t count = read(output_, bytes.data(), bytes.size());
    if (count > 0) out_.append(bytes.data(), static_cast<std::size_t>(count));
    return count > 0;
  }

  Outcome wait() {
    while (read_more()) {
    }
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    if (input_ >= 0) close(input_);
    close(output_);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), out_, read_file(err_path_).value_or("")};
  }

  TemporaryFolder folder_;
  std::filesystem::path err_path_ = folder_ / "stderr";
  pid_t id_ = 0;
  int input_ = -1;
  int output_ = -1;
  std::string out_;
};

}  // namespace keldra
