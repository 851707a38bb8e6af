#include "app/command_line.h"

#include <QCommandLineParser>
#include <limits>

#include "games/game_def.h"

std::optional<std::uint32_t> parseDealNumber(const QString& text) {
  const QString digits = text.trimmed();
  // toULongLong would take a sign, blanks or a base prefix; a deal number is plain digits.
  if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
  for (QChar c : digits)
    if (c < u'0' || c > u'9') return std::nullopt;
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
QString gameList() {
  QString list;
  for (int i = 0; i < GameCount; ++i) list += QStringLiteral("  %1\n").arg(QString::fromUtf8(gameDef(i).gameName));
  return list;
}
}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Solitaire card games."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption game(QStringLiteral("game"), QStringLiteral("Start with the game <name>."),
                                QStringLiteral("name"));
  const QCommandLineOption deal(QStringLiteral("deal"), QStringLiteral("Start with deal number <n> (0-4294967295)."),
                                QStringLiteral("n"));
  parser.addOption(game);
  parser.addOption(deal);

  CommandLine result;
  auto fail = [&result](const QString& message) {
    result.exitCode = 2;
    result.message = message + QStringLiteral("\n");
    return result;
  };
  if (!parser.parse(arguments)) return fail(parser.errorText());
  if (parser.isSet(help)) {
    result.exitCode = 0;
    result.message = parser.helpText() + QStringLiteral("\nGames:\n") + gameList();
    return result;
  }
  if (!parser.positionalArguments().isEmpty())
    return fail(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));
  if (parser.isSet(game)) {
    result.start.game = parseGameName(parser.value(game));
    if (!result.start.game)
      return fail(QStringLiteral("Unknown game \"%1\". Games:\n%2").arg(parser.value(game), gameList().chopped(1)));
  }
  if (parser.isSet(deal)) {
    result.start.deal = parseDealNumber(parser.value(deal));
    if (!result.start.deal)
      return fail(QStringLiteral("Deal numbers go from 0 to 4294967295, not \"%1\".").arg(parser.value(deal)));
  }
  return result;
}
