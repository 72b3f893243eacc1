#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class MessageService;
class TPermissoes;

// What the person page shows for the record it holds: the boxes and tabs of
// a physical or of a legal person, those that hang on the bond, the record's
// state and the user's permissions, and the proposals the page makes while
// a person is typed in. The page only applies the answer.
class RegrasPaginaParticipante
{
public:
    struct Situacao
    {
        bool fisica = true;
        QString codVinculo;
        QString congrega;  // where the person congregates: "L", "I", "J" or "N"
        QString formaDeComunicacao;  // "EP", "CP", "EF" or "CF"
        bool batismoNoES = false;  // the church records the baptism in the Holy Spirit
        bool navegando = true;  // the record is not being inserted or changed
        bool ajusteSom = false;  // a performer under an instrumental or vocal function is shown
    };

    // The tabs of the person page that show (object names).
    static QSet<QString> AbasVisiveis(const Situacao &s, TPermissoes &permissoes);
    // The boxes (by column) that show only for one kind of person, and of those the ones that show now.
    static const QSet<QString> &CamposDePessoaFisica();
    static QSet<QString> CamposVisiveis(const Situacao &s);
    // The caption of the tax number: "CPF" or "CNPJ"; of the contributions tab by the bond.
    static QString RotuloDocumento(bool fisica);
    static QString RotuloContribuicoes(const QString &codVinculo);
    // What completing a home postal code does while a person is edited.
    enum class AcaoCEP { Nada, FocaBairro, FocaLogradouro, EscolheEndereco };
    // quantos: the people registered with that code (asked only when needed).
    static AcaoCEP AoDigitarCEP(const QString &cep, const QString &logradouro, const std::function<int()> &quantos);
    // Whether leaving the work postal code offers the work addresses registered with it.
    static bool AoSairDoCEPTrab(const QString &cep, const QString &logradouroTrab, const std::function<int()> &quantos);
    // The family's mail goes through a relative for "EF" and "CF".
    static bool ViaFamiliar(const QString &formaDeComunicacao);
    // The four status flags keep one another consistent: after the user
    // clicked one of them (column and its new check), the questions asked and
    // the flags as the answers leave them (column -> checked).
    static void AoClicarSituacao(const QString &coluna, QHash<QString, bool> &marcadas, bool incluindo,
                                 MessageService &mensagens);
    static const QStringList &ColunasDeSituacao();
    // The e-mail name proposed when the name box of a new physical person is left.
    static QString NomeEmailProposto(const QString &nome, const QString &nomeEmailAtual, bool fisica);
};
