// Outside text in pages: escaping, script-safe JSON and colours.
#include "server/html.h"

#include <gtest/gtest.h>

namespace {
TEST(Html, EscapesEveryMarkupCharacter) {
  EXPECT_EQ(html_escape("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
  EXPECT_EQ(html_escape("plain ü"), "plain ü");
}

TEST(Html, JsonForScriptCannotCloseTheScriptAndStaysTheSameData) {
  Json j = {{"t", "</script><!-- & \u2028"}, {"<k>", 1}};
  const std::string s = json_for_script(j);
  EXPECT_EQ(s.find('<'), std::string::npos);
  EXPECT_EQ(s.find('&'), std::string::npos);
  EXPECT_EQ(s.find("\xE2\x80\xA8"), std::string::npos);
  EXPECT_EQ(jr::parse(s), j);
}

TEST(Html, OnlyPlainColoursPass) {
  EXPECT_EQ(css_colour("#b45a8B", "#000000"), "#b45a8B");
  // Five and seven digits lie either side of the accepted six, and g is just past the hex digits.
  for (const char* bad : {"red", "#12345", "#1234567", "#12345g", "#fff;x:y", ""})
    EXPECT_EQ(css_colour(bad, "#000000"), "#000000") << bad;
}
}  // namespace
