#pragma once

#include <functional>
#include <memory>

class QWidget;
class TfrmIncluiTabelaBasica;
class TSessao;

// The small registers behind the class lists: the study materials, the
// reasons for absence and the themes, each in the small-table editor. The
// menu items and the buttons beside the lists open them; whoever opens one
// reads its own list again afterwards.
class CadastrosDaTurma
{
public:
    enum class Cadastro { Bibliografias, Justificativas, Temas };
    // Opens a register modally (the pages are handed this, so a test can
    // stand in for the dialog).
    using Abre = std::function<void(Cadastro)>;

    // The editor set up for the register, not yet shown.
    static std::unique_ptr<TfrmIncluiTabelaBasica> Editor(TSessao &sessao, Cadastro cadastro, QWidget *parent);
    static void Executa(TSessao &sessao, Cadastro cadastro, QWidget *parent);
};
