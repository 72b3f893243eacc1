#pragma once

#include "music/ContextoImportacaoKTV.h"
#include "music/FonteKTV.h"
#include "music/ImportacaoArquivosKTV.h"
#include "music/OpcoesImportacaoKTV.h"

#include "core/db/JetCommand.h"
#include "core/settings/SettingKeys.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

// The import of the partner hymnal's digital edition: the nine archives
// copied from the folder the user chose into the import folder, the edition's
// database taken out of "Dat.zip" and read through a FonteKTV, and the
// hymnal's front matter, themes, hymns, theme links, song files, readings,
// authors and the two number concordances written into the database. Each
// step runs in its own transaction and writes its progress flag only after
// its commit, so an import stopped anywhere is resumed by running it again:
// finished steps are skipped, and a step run again neither doubles nor loses
// rows.
class ImportacaoKTV
{
public:
    using AbreFonte = std::function<std::unique_ptr<FonteKTV>(const QString &arquivoMdb)>;

    ImportacaoKTV(const ContextoImportacaoKTV &ctx, AbreFonte abreFonte, const ImportacaoArquivosKTV::Pastas &pastas);

    // The warnings before an import; false when the user declines.
    bool Confirma();
    // The whole import from the edition's folder, once the user agreed to it.
    // The options' hymns and readings boxes are unchecked when those steps finish.
    void Importa(const QString &pastaOrigem, OpcoesImportacaoKTV &opcoes);

    int CodHinarioKTV() const { return m_codHinario; }

    // The code of the hymnal titled "Kantoval" (case ignored), -9999 when there is none.
    static int LocalizaHinario(JetConnection &db);
    // The edition's folder inside the folder chosen by the user, or empty when
    // the chosen folder does not hold the edition.
    static QString PastaOrigem(const QString &pastaEscolhida);
    // The archives, in the order they are copied.
    static const QStringList &Arquivos();

    static const QString kTituloHinario;

private:
    struct Parada {};
    // The edition's song columns the hymns step copies, where the table has them, and its two statements.
    struct ColunasHino
    {
        QStringList nomes;
        QList<int> indices;
        JetCommand *insercao;
        JetCommand *atualizacao;
    };

    void copiaArquivos(const QString &pastaOrigem);
    void copiaArquivo(const QString &pastaOrigem, const QString &nome);
    void aplicaAtualizacao();
    void abreFonte();
    void importaHinario();
    qint64 gravaEditora();
    void importaTemas();
    void importaHinos(OpcoesImportacaoKTV &opcoes);
    void gravaHino(const TabelaKTV &musicas, int linha, const ColunasHino &colunas, qint64 codigo, int &atualizados,
                   int &incluidos);
    // The codes of the partner hymnal's songs by their numbers.
    QHash<QString, qint64> hinosDoHinario();
    void associaTemasAosHinos();
    void importaArquivos(const OpcoesImportacaoKTV &opcoes);
    void importaLeituras(OpcoesImportacaoKTV &opcoes);
    void gravaLeitura(const TabelaKTV &leituras, int linha, const QHash<QString, QString> &temas, qint64 codigo);
    void importaAutores();
    void importaComparativo(const QString &tabela, const QStringList &colunas, const QString &status,
                            const QString &sucesso);
    bool apenasUmConfirmado(const OpcoesImportacaoKTV &opcoes, bool leitura, const QString &pergunta);
    bool substitui(const OpcoesImportacaoKTV &opcoes, const QString &pergunta) const;
    TabelaKTV tabela(const QString &nome);
    bool feito(const BoolKey &flag) const;
    void marca(const BoolKey &flag);
    QString agora() const;

    const ContextoImportacaoKTV &m_ctx;
    AbreFonte m_abreFonte;
    ImportacaoArquivosKTV::Pastas m_pastas;
    std::unique_ptr<FonteKTV> m_fonte;
    int m_codHinario = -9999;
    QSet<QString> m_recusas;  // the refusals of "Apenas um hino" already told
};
