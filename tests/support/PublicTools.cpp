/*
 * Runs the pipeline through the shell in a temporary folder, with the input as a file on its
 * standard input, and returns what it wrote.
 */
#include "support/PublicTools.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "dev/TemporaryFolder.h"
#include "engine/assets/Resources.h"

std::string PipeThroughPublicTools(std::string_view input, std::string_view pipeline) {
    const TemporaryFolder folder;
    folder.Write("in", input);
    // With -nopad, aes takes only whole blocks of 16 bytes, so a pipeline has to fill up its data
    // itself.
    const std::string script = fmt::format(
        "cd '{}'; aes() {{ openssl enc -aes-128-cbc -nopad -a -A -K 30313233343536373839616263646566 "
        "-iv 66656463626139383736353433323130 \"$@\"; }}; ({}) < in > out",
        folder.GetPath().string(), pipeline);
    EXPECT_EQ(std::system(script.c_str()), 0);
    return ResourceFile{.location = folder.GetPath() / "out"}.ReadAll();
}
