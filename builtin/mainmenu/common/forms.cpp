#include "builtin/mainmenu/common/forms.h"

#include "builtin/common/misc_helpers.h"

namespace keldra {

std::string text2textlist(const TextlistSpec& list, std::string_view text) {
  std::string rows;
  for (const std::string& line : wrap_text_lines(text, list.textlen)) {
    rows += formspec_escape(replace_all(line, "\r", "")) + ",";
  }
  return concat("textlist[", list.position.x, ",", list.position.y, ";", list.size.x, ",", list.size.y, ";", list.name,
                ";", rows, ";0;", list.transparency ? "true" : "", "]");
}

std::string confirmation_formspec(std::string_view message, std::string_view confirm_id, std::string_view confirm_label,
                                  std::string_view cancel_id, std::string_view cancel_label) {
  return concat("size[10,2.5,true]style_type[label;font=mono;font_size=20]label[0.5,0.4;", message, "]",  //
                "style[", confirm_id, ";bgcolor=red]style_type[image_button;font=mono;font_size=20]",     //
                "image_button[0.5,1.5;3,0.9;blank.png;", confirm_id, ";", confirm_label, "]",             //
                "image_button[6.5,1.5;3,0.9;blank.png;", cancel_id, ";", cancel_label, "]");
}

}  // namespace keldra
