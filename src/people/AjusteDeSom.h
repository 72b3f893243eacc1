#pragma once

#include <QString>

#include <memory>

class JetDataset;
class TSessao;

// The sound settings a performer keeps for one musical function: the
// adjustment on the mixing desk (P.A.) and the stage set-up, two memos of the
// person's item. A change is written through the row as it was read, so a
// row another station removed meanwhile is told, not written.
class AjusteDeSom
{
public:
    enum class Resultado { Gravado, SemMudanca, Excluido, Falhou };

    explicit AjusteDeSom(TSessao &sessao);
    ~AjusteDeSom();

    JetDataset &cdsFuncoesXParticipantes() { return *m_ds; }
    // Reads the person's row of the function; nothing moves while it is being changed.
    void Posiciona(int pessoa, int funcao);
    bool TemLinha() const;
    bool Editando() const;
    QString Ajuste() const;
    QString Configuracao() const;
    void SetAjuste(const QString &texto);
    void SetConfiguracao(const QString &texto);

    // Starts a change; an empty adjustment starts with the lines of the
    // sound-desk template (its lines joined by "<QL>"). False without a row.
    bool Altera(const QString &modeloDaMesa);
    // Writes a change (an unchanged row is only cancelled). A row removed
    // by another user is told and dropped; any other failure is told and
    // the change stays being edited, as typed.
    Resultado Salva();
    void Cancela();

private:
    QString campo(const char *nome) const;
    void le();

    TSessao &m_sessao;
    std::unique_ptr<JetDataset> m_ds;
    int m_pessoa = 0;
    int m_funcao = 0;
    QString m_ajusteLido;
    QString m_configuracaoLida;
};
