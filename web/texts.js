// @ts-check
// The page's own texts: what the page itself says around the program's
// screen (the program's screens are its own). index.html takes the `html`
// group at build (make_site.js fills each {{name}}); the scripts the rest.
// Grouped by where they appear, in the order they appear there.
var PAGE_TEXTS = {
  html: {
    title: 'toecalc — расчет линейных электрических цепей',
    description: 'Учебный калькулятор курса теоретических основ электротехники: комплексные ' +
        'числа, системы линейных уравнений, гиперболические функции и функции Бесселя ' +
        'комплексного аргумента, треугольник и звезда сопротивлений, эквивалентная ветвь. ' +
        'Работает в браузере, без установки и без сети.',
    heading: 'toecalc: математика расчета линейных электрических цепей',
    screenLabel: 'Экран калькулятора',
    keysLabel: 'Ввод с клавиатуры',
    breakButton: 'Прервать (Ctrl+C)',
    breakHint: 'То же, что Ctrl+C',
    saveButton: 'Сохранить протокол',
    printButton: 'Печать',
    keypadLabel: 'Клавиши для ввода чисел',
    keypadBackspace: 'Стереть',
    keypadMinus: 'Минус',
    keypadKeyboard: 'Клавиатура',
    keypadEnter: 'Ввод',
    resultsLabel: 'Результаты',
    stepsHeading: 'Ход решения',
    liveLabel: 'Новые строки экрана',
  },
  status: {
    ended: {
      0: 'Программа завершена.',
      1: 'Программа остановлена: ошибка в вычислениях.',
      130: 'Программа прервана (Ctrl+C).',
    },
    endedWith: function (/** @type {number} */ status) { return 'Программа завершена (код ' + status + ').'; },
    internalError: 'Внутренняя ошибка программы.',
    sodiumOffline: 'Не удалось загрузить модуль операции 7: нет связи. ' +
        'Нажмите любую клавишу, чтобы попробовать снова (Ctrl+C — прервать).',
    again: ' Нажмите Enter, букву или цифру либо коснитесь экрана, чтобы начать заново.',
  },
  results: {
    heading: 'Результаты',
    columns: ['Величина', 'Алгебраическая форма', 'Показательная форма'],
    copy: 'Копировать таблицу',
    download: 'Скачать CSV',
    copied: 'Таблица скопирована.',
    copyFailed: 'Скопировать не удалось.',
    diagramOf: function (/** @type {string} */ names) { return 'Векторная диаграмма: ' + names; },
  },
  phasors: {
    label: 'Векторная диаграмма результатов',
  },
  files: {
    transcript: 'toecalc-protokol.txt',
    results: 'toecalc-results.csv',
  },
};
