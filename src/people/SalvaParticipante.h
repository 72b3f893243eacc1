#pragma once

#include <QString>

#include <functional>

class TdmParticipantes;
class TMainSettings;
class TSessao;

// The checks the save of a person runs before anything is written, in the
// system's order: the first that fails tells the user, brings its tab and
// box forward and stops the save with the record still in edit.
class SalvaParticipante
{
public:
    // Where a failed check puts the user: a tab of the person page, one of
    // its personal-data tabs and the box of a column of the record.
    struct Foco
    {
        QString aba;
        QString subAba;
        QString campo;
        bool operator==(const Foco &) const = default;
    };
    using MostraFoco = std::function<void(const Foco &)>;

    // The tabs of the person page the checks bring forward.
    static constexpr const char *kDadosPessoais = "tsDadosPessoais";
    static constexpr const char *kIdentificacao = "tsIdentificacao";
    static constexpr const char *kIdentPJ = "tsIdentPJ";
    static constexpr const char *kOrigem = "tsOrigem";
    static constexpr const char *kContato = "tsContato";
    static constexpr const char *kEndereco = "tsEndereco";
    static constexpr const char *kDocumentacao = "tsDocumentacao";
    static constexpr const char *kInfoEcles = "tsInfoEcles";

    SalvaParticipante(TdmParticipantes &dm, TSessao &sessao, const TMainSettings &settings);

    bool Valida(const MostraFoco &mostraFoco);

    // The five lines of the mailing label, from the record as it stands.
    static QString MontaEtiqueta(const TdmParticipantes &dm);

private:
    bool falha(const QString &mensagem, const Foco &foco);
    bool vazio(const QString &rotulo, const QString &campo, const Foco &foco);
    bool datasInvalidas();
    bool documentoInvalido();
    bool repetido(const QString &campo, const QString &rotulo, const Foco &foco);
    bool etiquetaRecusada();

    TdmParticipantes &m_dm;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    MostraFoco m_mostraFoco;
};
