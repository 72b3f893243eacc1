/*
 * Fills a test database and the church settings with fixed values, so that a test can compare
 * whole texts word for word. The constructor hands Cria the table names and a function that writes
 * the rows, then sets the church's own data. The message types are left out until
 * CriaTiposDeMensagem is called, so a test that needs them must call it before it reads TipoEmail.
 * Rows point to one another by literal codes, so a code changed in one insert must be changed in
 * the others that use it. The dates of the events are chosen around the fixed clock.
 */
#pragma once

#include "BancoDeTeste.h"

#include "core/schema/SeedTiposEmail.h"
#include "core/services/ClockService.h"

#include <QDate>
#include <QDateTime>

// A small church for the message templates: a man (1) with every column
// filled, his wife (2), an organisation (3) where he congregates, two
// children (4, 5), movements, history, teams, qualifications, an event (10)
// with songs, performers and resources, and a rehearsal (11) of the choir.
class MensagensFixture : public BancoDeTeste
{
public:
    MensagensFixture()
    {
        // The names take in the tables that preenche writes to and some that it leaves without
        // rows, such as Usuarios and ArquivosMusicais. TipoEmail is here too, though its rows come
        // later. A new insert in preenche into another table needs that table's name added here.
        Cria({QStringLiteral("Participantes"), QStringLiteral("EstadosCivis"), QStringLiteral("GrausDeInstrucao"),
              QStringLiteral("FormasTratamento"), QStringLiteral("Relacionamentos"), QStringLiteral("Movimentacoes"),
              QStringLiteral("TiposMovimento"), QStringLiteral("Historico"), QStringLiteral("TiposHistorico"),
              QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes"), QStringLiteral("Funcoes"),
              QStringLiteral("ParticipanteXFuncoes"), QStringLiteral("TiposFuncao"), QStringLiteral("Agenda"),
              QStringLiteral("Musicas"), QStringLiteral("RecursosReservados"), QStringLiteral("RecursosTecnicos"),
              QStringLiteral("TiposRecursoTecnico"), QStringLiteral("ParticipantesXFuncoesNaMusica"),
              QStringLiteral("Eventos"), QStringLiteral("TiposEvento"), QStringLiteral("EquipesNaMusica"),
              QStringLiteral("EquipesNoEvento"), QStringLiteral("TipoEmail"), QStringLiteral("ArquivosMusicais"),
              QStringLiteral("MusicasXArquivos"), QStringLiteral("ArquivosXUsuarios"),
              QStringLiteral("ParticipantesXFuncoesNoEvento"), QStringLiteral("Usuarios")},
             [](JetConnection &db) { preenche(db); });
        settings.SetNomeIgreja(QStringLiteral("Igreja Batista Central"));
        // The address is a single string, with a literal <QL> between street, district and city.
        settings.SetEndIgreja(QStringLiteral("Rua A, 1<QL>Centro<QL>São Paulo - SP"));
        settings.SetTelIgreja(QStringLiteral("(11) 3333-0000"));
        settings.SetFaxIgreja(QStringLiteral("(11) 3333-0001"));
        settings.SetEmailIgreja(QStringLiteral("contato@ibc.org"));
        settings.SetPastorEfetivo(QStringLiteral("Pr. Marcos"));
        settings.SetEmailPastorEfetivo(QStringLiteral("marcos@ibc.org"));
        settings.SetPastorLicenciado(QStringLiteral("Pr. Lucas"));
        settings.SetEmailPastorLicenciado(QStringLiteral("lucas@ibc.org"));
        settings.SetNomeContMinMusica(QStringLiteral("Carla"));
        settings.SetEmailContMinMusica(QStringLiteral("carla@ibc.org"));
        settings.SetTelContMinMusica(QStringLiteral("(11) 3333-0002"));
        settings.SetFaxContMinMusica(QStringLiteral("(11) 3333-0003"));
        settings.SetNomeContCoordLouvor(QStringLiteral("Davi"));
        settings.SetEmailContCoordLouvor(QStringLiteral("davi@ibc.org"));
        settings.SetTelContCoordLouvor(QStringLiteral("(11) 3333-0004"));
        settings.SetFaxContCoordLouvor(QStringLiteral("(11) 3333-0005"));
        settings.SetBatismoNoES(true);
        // The value ends in a space, so a church name joined straight after it stays a separate
        // word.
        settings.SetNomeInicialIgrejaPedidoCarta(QStringLiteral("Igreja Batista "));
    }

    // The message types the system comes with, and one of the user's.
    void CriaTiposDeMensagem(const char *nome, const char *assunto, const char *corpo)
    {
        // The seed statements run on every call, so one call per fixture is enough; a second would
        // run the same inserts again.
        for (const QString &insert : SeedTiposEmail::Statements())
            exec(insert);
        // Sistema 'N' marks the user's type. No Codigo is given, so a test has to find the code by
        // the type's name. The texts are bound as parameters, so quotes and line breaks in them
        // need no escaping.
        exec(QStringLiteral("INSERT INTO TipoEmail (Nome, Assunto, Corpo, Sistema) VALUES (:n, :a, :c, 'N')"),
             {{QStringLiteral("n"), QString::fromUtf8(nome)}, {QStringLiteral("a"), QString::fromUtf8(assunto)},
              {QStringLiteral("c"), QString::fromUtf8(corpo)}});
    }

    // Seen from this moment, the rehearsal (11) is 2 days ahead, the service (10) 5 days ahead,
    // and event 12 falls in May. João's birthday, 25 March, is still to come in the same month.
    // Moving the clock changes all these relations.
    FixedClock relogio{QDateTime(QDate(2026, 3, 10), QTime(9, 0))};

private:
    // Static, so it works only through the connection it is given and keeps no state in the
    // fixture. Lookup rows and the rows that use them are tied by the codes written here.
    static void preenche(JetConnection &db)
    {
        // A static method cannot call the fixture's own exec, hence this short form of it. The
        // text is read as UTF-8, which the accented names need.
        const auto exec = [&db](const char *sql, const QVariantMap &p = {}) { db.Execute(QString::fromUtf8(sql), p); };
        // Columns and values pair up by position, so a column added in the middle needs its value
        // at the same place. Home and work data differ on purpose of comparison: São Paulo, SP
        // against Santos, RJ, so a text that takes the wrong column shows it. CaracFisicas gets
        // 250 characters and IgrejasFrequentadas 120, as long values, while Sugestoes holds three
        // spaces: not null, yet blank. CodIgreja 3 and ContFamiliar 2 name rows inserted further
        // down.
        exec("INSERT INTO Participantes (Codigo, Nome, NomeEmail, Tel, Email100, MSN, Skype, Site, CEP, Cidade, Bairro, "
             "UF, Pais, ReferenciaEnd, RegiaoCidade, NomeEmpresa, BairroTrab, CidadeTrab, CEPTrab, UFTrab, "
             "RegiaoCidadeTrab, Verso, Hino, Peso, Lugar, Prato, UltIgreja, TitEleitor, NumFilhos, CartProf, Cor, Carro, "
             "Habilitacao, Passaporte, TipoSang, CPF, Ident, OrgaoEm, NumID, CodContribuinte, TamCaixaPostal, "
             "Naturalidade, Nacionalidade, ReligiaoAnterior, ReligiaoAtual, NomeDoPai, NomeDaMae, CaminhoFoto, "
             "CaracFisicas, HistMedico, Opinioes, Assuntos, IgrejasFrequentadas, DataNasc, DataCasam, DataIncCadastro, "
             "IdentEmissao, Ativo, Info1, EstudaABiblia, AusentePorDoenca, EconomicamenteAtivo, ImovelProprio, "
             "LiderFamiliar, CultoFamiliar, AceitaVisita, EraMembroUltIgreja, Pastor, Doador, DoadorDeOrgaos, "
             "BatismoNoES, AnoBatismoNoES, Sexo, TipoPessoa, CodVinculo, EnderecoCompleto, Numero, Complemento, "
             "EnderecoTrab, NumeroTrab, Altura, Congrega, CodIgreja, ContFamiliar, EstadoCivil, CodNivelInstrucao, "
             "FormaTratamento, TipoContribuinte, FormaDeComunicacao, Obs, Sugestoes, NecOracao) VALUES "
             "(1, 'João da Silva', 'João', '(11) 5555-0101', 'joao@exemplo.org', 'joao.msn', 'joao.skype', "
             "'joao.exemplo.org', '01001-000', 'São Paulo', 'Sé', 'SP', 'Brasil', 'Ao lado da praça', 'Centro', "
             "'Padaria Pão Bom', 'Bela Vista', 'Santos', '01310-100', 'RJ', 'Sul', 'João 3:16', 'Castelo Forte', 72.5, "
             "'Jerusalém', 'Feijoada', 'Igreja da Paz', '1234', 2, 'CP-9', 'Parda', 'Fusca', 'B-77', 'PX1', 'O+', "
             "'123.456.789-09', '12.345.678-9', 'SSP', 'M-01', 'C-7', 1000000, 'Santos', 'Brasileira', 'Católica', "
             "'Evangélica', 'José da Silva', 'Ana da Silva', '/fotos/joao.jpg', :longo, 'Alergia a penicilina', "
             "'Gosta de hinos', 'Missões', :igrejas, :nasc, :casam, :inc, :emissao, 'S', 'N', 'S', 'N', 'S', 'S', 'S', "
             "'N', 'S', 'N', 'N', 'S', 'N', 'S', 1999, 'M', 'F', 'M', 'Rua das Flores', '10', 'ap. 3', 'Av. Paulista', "
             "'1000', 1.75, 'I', 3, 2, 1, 1, 1, 'D', 'CF', 'Líder do louvor', '   ', 'Pela família')",
             {{QStringLiteral("longo"), QString(250, u'x')}, {QStringLiteral("igrejas"), QString(120, u'y')},
              {QStringLiteral("nasc"), QDate(1980, 3, 25)}, {QStringLiteral("casam"), QDate(2005, 6, 10)},
              {QStringLiteral("inc"), QDate(2020, 1, 15)}, {QStringLiteral("emissao"), QDate(1998, 7, 1)}});
        // Maria has what a message needs (name, short name, address, sex and birth date) and
        // little else, so most variables about a person have no value given for her. Her birthday,
        // 2 November, differs in both day and month from João's.
        exec("INSERT INTO Participantes (Codigo, Nome, NomeEmail, Email100, Sexo, TipoPessoa, CodVinculo, Congrega, "
             "DataNasc) VALUES (2, 'Maria Souza', 'Maria', 'maria@exemplo.org', 'F', 'F', 'C', 'N', :nasc)",
             {{QStringLiteral("nasc"), QDate(1982, 11, 2)}});
        // TipoPessoa 'J' sets the organisation apart from the people, who have 'F'. It gets
        // neither an e-mail address nor a birth date.
        exec("INSERT INTO Participantes (Codigo, Nome, NomeEmail, TipoPessoa, CodVinculo, Sexo) "
             "VALUES (3, 'Igreja Irmã do Centro', 'Igreja Irmã', 'J', 'I', 'M')");
        // Pedro has a birth date but no short name or address. On the fixture's date he is 17, as
        // he turns 18 on 20 May 2026.
        exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, DataNasc) VALUES (4, 'Pedro Silva', 'F', :nasc)",
             {{QStringLiteral("nasc"), QDate(2008, 5, 20)}});
        // The barest person: no birth date, sex, address or short name is given.
        exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (5, 'Ana Júlia Silva', 'F')");
        exec("INSERT INTO EstadosCivis (Codigo, Nome) VALUES (1, 'Casado')");
        exec("INSERT INTO GrausDeInstrucao (Codigo, Nome) VALUES (1, 'Superior')");
        exec("INSERT INTO FormasTratamento (Codigo, Abrev, Nome) VALUES (1, 'Sr.', 'Senhor')");
        // Direction matters: João is the destination in the row that ties him to his wife, but the
        // origin in the two rows for the children. A search on CodOrigem = 1 alone finds 4 and 5
        // and misses 2.
        exec("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (2, 1, 8)");
        exec("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (1, 4, 1)");
        exec("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (1, 5, 1)");
        exec("INSERT INTO TiposMovimento (Codigo, Nome, Sentido) VALUES (1, 'Batismo', 'A')");
        exec("INSERT INTO TiposMovimento (Codigo, Nome, Sentido) VALUES (2, 'Transferência', 'A')");
        exec("INSERT INTO TiposMovimento (Codigo, Nome, Sentido) VALUES (3, 'Reconciliação', 'A')");
        exec("INSERT INTO TiposMovimento (Codigo, Nome, Sentido) VALUES (4, 'Mudança', 'D')");
        // Each movement belongs to participant 1, fixed in the SQL. An empty QVariant stands for a
        // church or pastor that is not known. Sentido is passed by hand and has to agree with the
        // one in the row of the movement's type.
        const auto movimento = [&exec](int codigo, int tipo, QDate data, const char *sentido, const char *externo,
                                       const QVariant &igreja, const QVariant &pastor) {
            exec("INSERT INTO Movimentacoes (Codigo, CodParticipante, CodTipoMov, Data, Sentido, Externo, Igreja, Pastor) "
                 "VALUES (:c, 1, :t, :d, :s, :e, :i, :p)",
                 {{QStringLiteral("c"), codigo}, {QStringLiteral("t"), tipo}, {QStringLiteral("d"), data},
                  {QStringLiteral("s"), QString::fromLatin1(sentido)}, {QStringLiteral("e"), QString::fromLatin1(externo)},
                  {QStringLiteral("i"), igreja}, {QStringLiteral("p"), pastor}});
        };
        // The first movement has a church and no pastor, the second a pastor and no church, and
        // the last two have neither, so the ways of lacking a value are covered.
        movimento(1, 1, QDate(2000, 4, 1), "A", "N", QStringLiteral("Igreja da Paz"), QVariant());
        movimento(2, 2, QDate(2010, 8, 15), "A", "S", QVariant(), QStringLiteral("Pr. Paulo"));
        // Same date as movement 2, so sorting by date alone does not settle which of the two comes
        // first.
        movimento(3, 3, QDate(2010, 8, 15), "A", "N", QVariant(), QVariant());
        // The latest movement is also the only one with Sentido 'D'; the three before it have 'A'.
        movimento(4, 4, QDate(2015, 2, 1), "D", "N", QVariant(), QVariant());
        exec("INSERT INTO TiposHistorico (Codigo, Nome) VALUES (1, 'Visita')");
        exec("INSERT INTO TiposHistorico (Codigo, Nome) VALUES (2, 'Curso')");
        // The 2021 visit goes in before the 2019 course, so insertion order and date order differ.
        // Only the visit has a Complemento.
        exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento) VALUES (1, 1, :d, 'hospital')",
             {{QStringLiteral("d"), QDate(2021, 5, 1)}});
        exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data) VALUES (1, 2, :d)",
             {{QStringLiteral("d"), QDate(2019, 1, 10)}});
        exec("INSERT INTO Equipes (Codigo, Nome, Ativa) VALUES (1, 'Coral', 'S')");
        exec("INSERT INTO Equipes (Codigo, Nome, Ativa) VALUES (2, 'Banda', 'S')");
        exec("INSERT INTO Equipes (Codigo, Nome, Ativa) VALUES (3, 'Antiga', 'N')");
        // João is put in team 1 twice and also in team 3, which is not active. That makes four
        // rows, three different teams and two active ones, so a list of his teams shows whether
        // repeats and inactive teams are dropped.
        for (int equipe : {1, 1, 2, 3})
            exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (:e, 1)",
                 {{QStringLiteral("e"), equipe}});
        exec("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (1, 'Dom', 1)");
        exec("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (2, 'Idioma', 4)");
        exec("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (3, 'Instrumento', 9)");
        // Two functions, Inglês and Espanhol, share type 2, so one type can give João more than
        // one name to list.
        exec("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (1, 'Ensino', 1)");
        exec("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (2, 'Inglês', 2)");
        exec("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (3, 'Espanhol', 2)");
        exec("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (4, 'Violão', 3)");
        // Function 4, Violão, is left out here although João performs it in a song below: what he
        // is qualified for and what he is assigned to are separate rows.
        for (int funcao : {1, 2, 3})
            exec("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (1, :f)",
                 {{QStringLiteral("f"), funcao}});
        exec("INSERT INTO TiposEvento (Codigo, Nome) VALUES (1, 'Culto')");
        exec("INSERT INTO TiposEvento (Codigo, Nome) VALUES (2, 'Ensaio')");
        // The only event with a NomeAgenda ('Culto') apart from its Nome ('Culto de Domingo'); the
        // other two leave that column out.
        exec("INSERT INTO Eventos (Codigo, Nome, Pago, NomeAgenda, CodTipoEvento, DataInicial, DataFinal) "
             "VALUES (10, 'Culto de Domingo', 'N', 'Culto', 1, :i, :f)",
             {{QStringLiteral("i"), QDateTime(QDate(2026, 3, 15), QTime(19, 0))},
              {QStringLiteral("f"), QDateTime(QDate(2026, 3, 15), QTime(21, 0))}});
        // The higher code has the earlier date: by DataInicial the events run 11, 10, 12.
        exec("INSERT INTO Eventos (Codigo, Nome, Pago, CodTipoEvento, DataInicial, DataFinal) "
             "VALUES (11, 'Ensaio do coral', 'N', 2, :i, :f)",
             {{QStringLiteral("i"), QDateTime(QDate(2026, 3, 12), QTime(20, 0))},
              {QStringLiteral("f"), QDateTime(QDate(2026, 3, 12), QTime(22, 0))}});
        // Same type as event 10 but in another month, so a filter by type finds both and one
        // limited to March finds only event 10.
        exec("INSERT INTO Eventos (Codigo, Nome, Pago, CodTipoEvento, DataInicial, DataFinal) "
             "VALUES (12, 'Culto de maio', 'N', 1, :i, :f)",
             {{QStringLiteral("i"), QDateTime(QDate(2026, 5, 3), QTime(19, 0))},
              {QStringLiteral("f"), QDateTime(QDate(2026, 5, 3), QTime(21, 0))}});
        exec("INSERT INTO Musicas (Codigo, Nome) VALUES (1, 'Castelo Forte')");
        exec("INSERT INTO Musicas (Codigo, Nome) VALUES (2, 'Grande é o Senhor')");
        // NumOrdem runs against the codes: 'Grande é o Senhor' is sung first and 'Castelo Forte'
        // second, though their agenda codes are 2 and 1.
        exec("INSERT INTO Agenda (Codigo, CodEvento, NumOrdem, CodMusica) VALUES (1, 10, 2, 1)");
        exec("INSERT INTO Agenda (Codigo, CodEvento, NumOrdem, CodMusica) VALUES (2, 10, 1, 2)");
        // The first column is the agenda code, not the song's: João has function 4 in 'Castelo
        // Forte' and function 1 in 'Grande é o Senhor'.
        exec("INSERT INTO ParticipantesXFuncoesNaMusica (CodAgenda, CodParticipante, CodFuncao) VALUES (1, 1, 4)");
        exec("INSERT INTO ParticipantesXFuncoesNaMusica (CodAgenda, CodParticipante, CodFuncao) VALUES (2, 1, 1)");
        exec("INSERT INTO EquipesNaMusica (CodAgenda, CodEquipe) VALUES (2, 1)");
        // The choir is in all three events, so only a limit on dates or on the event tells them
        // apart for that team.
        exec("INSERT INTO EquipesNoEvento (CodEvento, CodEquipe) VALUES (10, 1)");
        exec("INSERT INTO EquipesNoEvento (CodEvento, CodEquipe) VALUES (11, 1)");
        exec("INSERT INTO EquipesNoEvento (CodEvento, CodEquipe) VALUES (12, 1)");
        exec("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (1, 'Microfone', 1)");
        exec("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (2, 'Caixa de som', 2)");
        exec("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (3, 'Cadeira', 3)");
        exec("INSERT INTO RecursosTecnicos (Codigo, Nome, CodTipo) VALUES (1, 'Shure SM58', 1)");
        exec("INSERT INTO RecursosTecnicos (Codigo, Nome, CodTipo) VALUES (2, 'JBL', 2)");
        exec("INSERT INTO RecursosTecnicos (Codigo, Nome, CodTipo) VALUES (3, 'Cadeira azul', 3)");
        // Resource 1 is reserved twice, resource 3 once and resource 2 not at all, so for event 10
        // a count gives 2 and 1, and 'JBL' has no reservation.
        for (int recurso : {1, 1, 3})
            exec("INSERT INTO RecursosReservados (CodRecTecnico, CodEvento) VALUES (:r, 10)",
                 {{QStringLiteral("r"), recurso}});
    }
};
