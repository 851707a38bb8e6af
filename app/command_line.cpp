/*
 * Turns the program's arguments into a reply to print, a start request, or an error message with
 * an exit code. commandLineReply and readCommandLine each build a parser of their own, but both
 * register --game and --deal through parseStartOptions, so they read a line the same way. Only the
 * first knows --help and --version; to the second they are unknown options and pass without an
 * error.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <limits>

#include "games/game_def.h"

std::optional<std::uint32_t> parseDealNumber(const QString& text) {
  const QString digits = text.trimmed();
  // toULongLong would take a sign, blanks or a base prefix; a deal number is plain digits.
  if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
  for (QChar c : digits)
    if (c < u'0' || c > u'9') return std::nullopt;
  // Ten digits at most, so the value fits 64 bits and cannot overflow here. "4294967296" gets this
  // far and is refused by the next test, while "0000000007" gives 7.
  const qulonglong value = digits.toULongLong();
  if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::optional<int> parseGameName(const QString& name) {
  for (int i = 0; i < GameCount; ++i)
    if (name.compare(QString::fromUtf8(gameDef(i).gameName), Qt::CaseInsensitive) == 0) return i;
  return std::nullopt;
}

namespace {

const QCommandLineOption gameOption(QStringLiteral("game"), QStringLiteral("Start with the game <name>."),
                                    QStringLiteral("name"));
const QCommandLineOption dealOption(QStringLiteral("deal"),
                                    QStringLiteral("Start with deal number <n> (0-4294967295)."),
                                    QStringLiteral("n"));

QString gameList() {
  QString list;
  for (int i = 0; i < GameCount; ++i) list += QStringLiteral("  %1\n").arg(QString::fromUtf8(gameDef(i).gameName));
  return list;
}

// Parses the arguments; false when a known option is given wrongly (an
// unknown one is Qt's own).
bool parseStartOptions(QCommandLineParser& parser, const QStringList& arguments) {
  parser.addOption(gameOption);
  parser.addOption(dealOption);
  // parse() fails for both kinds of mistake, so the list of unknown names tells them apart: a lone
  // "--deal" without its value leaves it empty and gives false.
  return parser.parse(arguments) || !parser.unknownOptionNames().isEmpty();
}

}  // namespace

std::optional<QString> commandLineReply(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("42 solitaire card games on one green table."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // The result is dropped on purpose: a wrong option does not keep --help from being answered, and
  // readCommandLine parses again and reports it.
  parseStartOptions(parser, arguments);
  // Only the parser's own processing lists Qt's options too; it ends the program.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
  if (parser.isSet(help)) return parser.helpText() + QStringLiteral("\nGames:\n") + gameList();
  if (parser.isSet(version))
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
           QLatin1Char('\n');
  return std::nullopt;
}

CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  CommandLine result;
  auto fail = [&result](const QString& message) {
    result.exitCode = 2;
    result.message = message + QStringLiteral("\n");
    return result;
  };
  if (!parseStartOptions(parser, arguments)) return fail(parser.errorText());
  if (parser.isSet(gameOption)) {
    result.start.game = parseGameName(parser.value(gameOption));
    // Tests whether there is a value, not the value itself, so game index 0 is accepted; the same
    // holds for deal 0 below.
    if (!result.start.game)
      return fail(
          QStringLiteral("Unknown game \"%1\". Games:\n%2").arg(parser.value(gameOption), gameList().chopped(1)));
  }
  if (parser.isSet(dealOption)) {
    result.start.deal = parseDealNumber(parser.value(dealOption));
    if (!result.start.deal)
      return fail(QStringLiteral("Deal numbers go from 0 to 4294967295, not \"%1\".").arg(parser.value(dealOption)));
  }
  return result;
}
