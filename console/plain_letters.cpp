#include "console/plain_letters.h"

namespace console {

namespace {

// Two characters per code point, "_" for none: the plain letters of each
// character of Latin-1's upper half and the Latin Extended-A and -B blocks
// (U+00A0 to U+024F), then of the Latin Extended Additional block (U+1E00
// to U+1EFF, Vietnamese among them), as scripts/editions/transliterate.js
// spells them; "__" for a character it has no spelling for. Its test
// (scripts/editions/test/plain_letters.test.js) holds the two alike.
constexpr std::string_view kLatin =
    " _______________________________"
    "________'_______________________"
    "A_A_A_A_A_A_AeC_E_E_E_E_I_I_I_I_"
    "D_N_O_O_O_O_O___O_U_U_U_U_Y_Thss"
    "a_a_a_a_a_a_aec_e_e_e_e_i_i_i_i_"
    "d_n_o_o_o_o_o___o_u_u_u_u_y_thy_"
    "A_a_A_a_A_a_C_c_C_c_C_c_C_c_D_d_"
    "D_d_E_e_E_e_E_e_E_e_E_e_G_g_G_g_"
    "G_g_G_g_H_h_H_h_I_i_I_i_I_i_I_i_"
    "I_i_____J_j_K_k___L_l_L_l_L_l_L_"
    "l_L_l_N_n_N_n_N_n___NgngO_o_O_o_"
    "O_o_OeoeR_r_R_r_R_r_S_s_S_s_S_s_"
    "S_s_T_t_T_t_____U_u_U_u_U_u_U_u_"
    "U_u_U_u_W_w_Y_y_Y_Z_z_Z_z_Z_z___"
    "______________________________E_"
    "________________________________"
    "O_o___________________________U_"
    "u_______________________________"
    "__________________________A_a_I_"
    "i_O_o_U_u_U_u_U_u_U_u_U_u_e_A_a_"
    "A_a_Aeae____G_g_K_k_O_o_O_o_____"
    "j_______G_g_____N_n_A_a_AeaeO_o_"
    "A_a_A_a_E_e_E_e_I_i_I_i_O_o_O_o_"
    "R_r_R_r_U_u_U_u_S_s_T_t_____H_h_"
    "____________A_a_E_e_O_o_O_o_O_o_"
    "O_o_Y_y_________________________"
    "________________________________";
constexpr unsigned kLatinFirst = 0xa0;
constexpr std::string_view kLatinAdditional =
    "A_a_B_b_B_b_B_b_C_c_D_d_D_d_D_d_"
    "D_d_D_d_E_e_E_e_E_e_E_e_E_e_F_f_"
    "G_g_H_h_H_h_H_h_H_h_H_h_I_i_I_i_"
    "K_k_K_k_K_k_L_l_L_l_L_l_L_l_M_m_"
    "M_m_M_m_N_n_N_n_N_n_N_n_O_o_O_o_"
    "O_o_O_o_P_p_P_p_R_r_R_r_R_r_R_r_"
    "S_s_S_s_S_s_S_s_S_s_T_t_T_t_T_t_"
    "T_t_U_u_U_u_U_u_U_u_U_u_V_v_V_v_"
    "W_w_W_w_W_w_W_w_W_w_X_x_X_x_Y_y_"
    "Z_z_Z_z_Z_z_h_t_w_y_________SS__"
    "A_a_A_a_A_a_A_a_A_a_A_a_A_a_A_a_"
    "A_a_A_a_A_a_A_a_E_e_E_e_E_e_E_e_"
    "E_e_E_e_E_e_E_e_I_i_I_i_O_o_O_o_"
    "O_o_O_o_O_o_O_o_O_o_O_o_O_o_O_o_"
    "O_o_O_o_U_u_U_u_U_u_U_u_U_u_U_u_"
    "U_u_Y_y_Y_y_Y_y_Y_y_____________";
constexpr unsigned kLatinAdditionalFirst = 0x1e00;

std::string_view lettersIn(std::string_view table, unsigned first, unsigned codePoint) {
  const std::size_t at = static_cast<std::size_t>(codePoint - first) * 2;
  if (codePoint < first || at >= table.size()) return {};
  std::string_view letters = table.substr(at, 2);
  if (letters == "__") return {};
  if (letters[1] == '_') letters.remove_suffix(1);
  return letters;
}

}  // namespace

std::string_view plainLetters(unsigned codePoint) {
  if (codePoint >= 0x20 && codePoint < 0x7f) {
    // Printable ASCII is itself: one character of a table of them.
    constexpr std::string_view kAscii =
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        "abcdefghijklmnopqrstuvwxyz{|}~";
    return kAscii.substr(codePoint - 0x20, 1);
  }
  switch (codePoint) {
    // Apostrophes and dashes, as transliterate.js makes them plain.
    case 0x2018:
    case 0x2019:
    case 0x02bb:
    case 0x02bc:
    case 0x02be:
    case 0x02bf:
    case 0xa78c:
      return "'";
    case 0x2010:
    case 0x2011:
    case 0x2013:
    case 0x2014:
      return "-";
    default:
      break;
  }
  if (codePoint >= kLatinAdditionalFirst) {
    return lettersIn(kLatinAdditional, kLatinAdditionalFirst, codePoint);
  }
  return lettersIn(kLatin, kLatinFirst, codePoint);
}

}  // namespace console
